#pragma once
// Programs known to disturb the game, and the ranking of the top-process list.

#include <optional>
#include <string_view>
#include <vector>

#include "commands/monitor/process_info.hpp"
#include "platform/sampler.hpp"

namespace vh::monitor {

// The reason of the first rule of the table whose keyword the lower-cased
// name contains, or nothing.
std::optional<std::string_view> interferer_reason_for(std::string_view name);

// The 15 busiest processes, then every flagged interferer ranked below them.
// `logical_processors` divides the per-processor use into a share of the whole.
std::vector<ProcessInfo> rank_top_processes(const std::vector<platform::ProcessUsage>& processes,
                                            std::size_t logical_processors);

}  // namespace vh::monitor
