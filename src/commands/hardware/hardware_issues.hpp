#pragma once
// The issue catalogue over a finished analysis, the score and the summary.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/hardware/hardware_analysis.hpp"

namespace vh::hardware {

// The raised issues in catalogue order.
std::vector<HardwareIssue> raise_hardware_issues(const CpuProfile& cpu, const RamAnalysis& ram,
                                                 const std::vector<StorageDevice>& storage,
                                                 const std::optional<GpuProfile>& gpu);

// 100 less 25 per critical, 10 per warning and 3 per info issue, at least 0.
std::uint32_t hardware_score(const std::vector<HardwareIssue>& issues);
std::string hardware_summary(const std::vector<HardwareIssue>& issues);

}  // namespace vh::hardware
