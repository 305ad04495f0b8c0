#pragma once
// Every problem found in one sample and the busiest processes, with a score.

#include <cstdint>
#include <string>
#include <vector>

#include "commands/monitor/process_info.hpp"
#include "commands/monitor/realtime_stats.hpp"
#include "json/codec.hpp"

namespace vh::monitor {

struct AnalysisIssue {
    std::string severity;  // "critical", "warning" or "info"
    std::string category;
    std::string title;
    std::string description;
    std::vector<std::string> fixes;
};
VH_JSON_RECORD(AnalysisIssue, severity, category, title, description, fixes)

struct DeepAnalysisReport {
    std::uint32_t health_score = 100;
    std::uint32_t critical_count = 0;
    std::uint32_t warning_count = 0;
    std::uint32_t info_count = 0;
    std::string summary;
    std::vector<AnalysisIssue> issues;
};
VH_JSON_RECORD(DeepAnalysisReport, health_score, critical_count, warning_count, info_count, summary, issues)

// The rule catalogue: at most one issue per rule group, in group order.
std::vector<AnalysisIssue> find_issues(const RealtimeStats& stats, const std::vector<ProcessInfo>& processes);

// Counts, score and summary over the catalogue's findings.
DeepAnalysisReport deep_analyze(const RealtimeStats& stats, const std::vector<ProcessInfo>& processes);

}  // namespace vh::monitor
