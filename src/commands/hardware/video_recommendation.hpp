/*
 * Pairs a CS2 video configuration with the arguments and warnings behind it, and declares the
 * function that builds the pair from a HardwareAnalysis; the JSON macros repeat the member names,
 * so a new field must be added there too.
 */
#pragma once
// The video-settings proposal derived from a hardware analysis.

#include <string>
#include <vector>

#include "commands/cs2/video_config_input.hpp"
#include "commands/hardware/hardware_analysis.hpp"
#include "json/codec.hpp"

namespace vh::hardware {

struct RecommendationReason {
    std::string setting;
    std::string value;
    std::string reason;
};
VH_JSON_RECORD(RecommendationReason, setting, value, reason)

struct VideoRecommendation {
    cs2::VideoConfigInput config;
    std::string preset_name;
    std::vector<RecommendationReason> reasons;
    std::vector<std::string> warnings;
};
VH_JSON_RECORD(VideoRecommendation, config, preset_name, reasons, warnings)

VideoRecommendation recommend_video_settings(const HardwareAnalysis& analysis);

}  // namespace vh::hardware
