#pragma once
// One live sample under the process-wide sampler slot.

#include "commands/monitor/realtime_stats.hpp"

namespace vh::monitor {

// Takes the `SystemSampler` slot for the whole sample; fails only when the
// slot is poisoned.
RealtimeStats take_realtime_sample();

}  // namespace vh::monitor
