#include "commands/monitor/realtime_sample.hpp"

#include <chrono>
#include <memory>
#include <thread>

#include "lib/slot.hpp"
#include "platform/clock.hpp"
#include "platform/sampler.hpp"

namespace vh::monitor {

namespace {

Slot<std::unique_ptr<platform::SystemSampler>> g_system_sampler;

}  // namespace

RealtimeStats take_realtime_sample() {
    return g_system_sampler.with([](std::optional<std::unique_ptr<platform::SystemSampler>>& slot) {
        if (!slot) slot = platform::make_system_sampler(platform::SamplerContents::processor_and_memory);
        platform::SystemSampler& sampler = **slot;
        sampler.refresh_processor_load();
        sampler.refresh_memory();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sampler.refresh_processor_load();
        RealtimeStats s;
        s.cpu_usage_percent = sampler.processor_load_percent();
        s.timestamp_ms = platform::unix_millis();
        return s;
    });
}

}  // namespace vh::monitor
