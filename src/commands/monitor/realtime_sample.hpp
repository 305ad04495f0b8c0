#pragma once
// One live sample of the machine.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "commands/monitor/realtime_stats.hpp"
#include "platform/process.hpp"
#include "platform/sampler.hpp"
#include "platform/wmi.hpp"

namespace vh::monitor {

// What a sample reads from, so tests can hand it fakes.
struct SampleSources {
    platform::SystemSampler& sampler;
    platform::wmi::Client& wmi;
    std::function<platform::ProcessOutput(const std::vector<std::string>&)> run;
    std::function<void(std::chrono::milliseconds)> sleep;
    std::function<std::uint64_t()> now_ms;
};

// Two load refreshes 100 ms apart, then the queries and nvidia-smi.
RealtimeStats sample_realtime_stats(SampleSources& sources);

// The same under the process-wide `SystemSampler` slot with the system's
// sources; fails only when the slot is poisoned.
RealtimeStats take_realtime_sample();

}  // namespace vh::monitor
