/*
 * Builds one sample by reading processor load and memory from a sampler, then filling the rest
 * from WMI and nvidia-smi. The sampling routine reaches the system only through the sources it is
 * given, and the public entry point supplies the real ones. That entry point keeps one sampler for
 * the whole process and lends it out through a slot. Readings that fail become absent values,
 * zeros or a second source's answer.
 */
#include "commands/monitor/realtime_sample.hpp"

#include <algorithm>
#include <memory>
#include <thread>

#include "commands/monitor/live_readings.hpp"
#include "commands/monitor/whole_number.hpp"
#include "lib/slot.hpp"
#include "platform/clock.hpp"

namespace vh::monitor {

namespace {

constexpr auto kLoadInterval = std::chrono::milliseconds(100);
constexpr auto kNvidiaSmiLimit = std::chrono::seconds(5);

// Empty until the first sample, then keeps the same sampler for later calls.
Slot<std::unique_ptr<platform::SystemSampler>> g_system_sampler;

// Stands in when WMI gives no effective clock. With no processors listed the result is 0.
std::uint64_t highest_clock_mhz(const platform::SystemSampler& sampler) {
    std::uint64_t highest = 0;
    for (const platform::LogicalProcessor& cpu : sampler.logical_processors())
        highest = std::max(highest, cpu.frequency_mhz);
    return highest;
}

std::optional<GraphicsReading> graphics_from_nvidia_smi(SampleSources& sources) {
    const platform::ProcessOutput run = sources.run(nvidia_smi_arguments());
    // A run that could not start, timed out or failed counts as no answer.
    if (!run.succeeded()) return std::nullopt;
    return parse_nvidia_smi(run.out);
}

}  // namespace

RealtimeStats sample_realtime_stats(SampleSources& sources) {
    platform::SystemSampler& sampler = sources.sampler;
    sampler.refresh_processor_load();
    sampler.refresh_memory();
    // The load is refreshed on both sides of this pause, so the reading taken afterwards has an
    // interval behind it.
    sources.sleep(kLoadInterval);
    sampler.refresh_processor_load();

    RealtimeStats s;
    s.cpu_usage_percent = finite_or_zero(sampler.processor_load_percent());
    s.cpu_freq_mhz = effective_clock_mhz(sources.wmi).value_or(highest_clock_mhz(sampler));

    const platform::MemoryFigures memory = sampler.memory();
    s.ram_total_mb = memory.total_bytes >> 20;
    // Available memory is capped at the total, because the unsigned subtraction would otherwise
    // wrap to a huge number. A total of 16 GiB with 6 GiB available gives 10240.
    s.ram_used_mb = (memory.total_bytes - std::min(memory.available_bytes, memory.total_bytes)) >> 20;
    // A total below 1 MiB, including 0 from a failed reading, would divide by zero.
    s.ram_usage_percent = s.ram_total_mb == 0 ? 0.0f : float(s.ram_used_mb) / float(s.ram_total_mb) * 100.0f;

    GraphicsReading graphics;
    // nvidia-smi replaces the WMI readings as a whole; the WMI queries run only when it gives no
    // complete answer.
    if (std::optional<GraphicsReading> nvidia = graphics_from_nvidia_smi(sources)) graphics = *nvidia;
    else graphics = graphics_from_wmi(sources.wmi);
    s.gpu_usage_percent = graphics.usage_percent;
    s.gpu_temp_celsius = graphics.temp_celsius;
    s.gpu_vram_used_mb = graphics.vram_used_mb;
    s.gpu_vram_total_mb = graphics.vram_total_mb;

    const DiskReading disk = disk_and_page_file(sources.wmi);
    s.disk_read_mbps = finite_or_zero(disk.read_mbps);
    s.disk_write_mbps = finite_or_zero(disk.write_mbps);
    s.pagefile_used_mb = disk.pagefile_used_mb;
    s.pagefile_total_mb = disk.pagefile_total_mb;

    s.nvme_temp_celsius = drive_temperature(sources.wmi);
    s.timestamp_ms = sources.now_ms();
    return s;
}

RealtimeStats take_realtime_sample() {
    return g_system_sampler.with([](std::optional<std::unique_ptr<platform::SystemSampler>>& slot) {
        if (!slot) slot = platform::make_system_sampler(platform::SamplerContents::processor_and_memory);
        SampleSources sources{
            **slot,
            platform::wmi::system_wmi(),
            [](const std::vector<std::string>& argv) { return platform::run_process(argv, kNvidiaSmiLimit); },
            [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); },
            [] { return platform::unix_millis(); },
        };
        return sample_realtime_stats(sources);
    });
}

}  // namespace vh::monitor
