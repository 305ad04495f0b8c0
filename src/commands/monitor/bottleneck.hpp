/*
 * Holds a verdict in two forms, a kind for code to test and texts for people to read, and declares
 * the function that derives it from one RealtimeStats sample.
 */
#pragma once
// The single thing that limits the frame rate in one sample.

#include <string>
#include <vector>

#include "commands/monitor/realtime_stats.hpp"
#include "json/codec.hpp"

namespace vh::monitor {

// The macro below repeats these names, so a new kind has to be added in both places.
enum class BottleneckKind { cpu, gpu, ram, vram, thermal_cpu, thermal_gpu, balanced };
VH_JSON_ENUM(BottleneckKind, cpu, gpu, ram, vram, thermal_cpu, thermal_gpu, balanced)

struct CvarRecommendation {
    std::string cvar;
    // Receives the setting's display name, such as "Качество теней", not a value read from the
    // game.
    std::string current_hint;
    std::string recommended_value;
    std::string reason;
};
VH_JSON_RECORD(CvarRecommendation, cvar, current_hint, recommended_value, reason)

struct BottleneckReport {
    BottleneckKind bottleneck = BottleneckKind::balanced;
    float severity = 0.0f;  // above 0 and at most 1; 0 for balanced
    std::string title;
    std::string description;
    std::vector<std::string> recommendations;
    // Stays empty for thermal_cpu; the other kinds fill it.
    std::vector<CvarRecommendation> cs2_settings;
};
VH_JSON_RECORD(BottleneckReport, bottleneck, severity, title, description, recommendations, cs2_settings)

BottleneckReport analyze_bottleneck(const RealtimeStats& stats);

}  // namespace vh::monitor
