#pragma once
// One recorded sample and the verdict on whether it arrived as a stutter.

#include <cstdint>
#include <optional>
#include <string>

#include "json/codec.hpp"

namespace vh::session {

enum class StutterCause {
    none,
    cpu_spike,
    gpu_stall,
    ssd_io_stall,
    pagefile_hit,
    nvme_thermal,
    thermal_cpu,
    thermal_gpu,
    vram_pressure,
    starter,
    os_background,
    os_jitter,
};
VH_JSON_ENUM(StutterCause, none, cpu_spike, gpu_stall, ssd_io_stall, pagefile_hit, nvme_thermal, thermal_cpu,
             thermal_gpu, vram_pressure, starter, os_background, os_jitter)

struct SessionFrame {
    std::uint64_t timestamp_ms = 0;  // the sample's own time
    std::uint64_t elapsed_ms = 0;  // since the start of the recording
    std::uint64_t frame_time_ms = 0;  // since the previous frame (or the start)
    float cpu_pct = 0.0f;
    std::optional<float> gpu_pct;
    float ram_pct = 0.0f;
    std::uint64_t ram_used_mb = 0;
    std::optional<std::uint64_t> gpu_vram_used_mb;
    std::optional<float> cpu_temp;
    std::optional<float> gpu_temp;
    float disk_read_mbps = 0.0f;
    float disk_write_mbps = 0.0f;
    std::optional<float> nvme_temp;
    std::uint64_t pagefile_mb = 0;
    bool is_stutter = false;
    StutterCause stutter_cause = StutterCause::none;
    std::optional<std::string> stutter_reason;
};
VH_JSON_RECORD(SessionFrame, timestamp_ms, elapsed_ms, frame_time_ms, cpu_pct, gpu_pct, ram_pct, ram_used_mb,
               gpu_vram_used_mb, cpu_temp, gpu_temp, disk_read_mbps, disk_write_mbps, nvme_temp, pagefile_mb,
               is_stutter, stutter_cause, stutter_reason)

}  // namespace vh::session
