#pragma once
// One live sample of the machine; the page hands it back to the analyses and
// the recorder unchanged.

#include <cstdint>
#include <optional>

#include "json/codec.hpp"

namespace vh::monitor {

struct RealtimeStats {
    float cpu_usage_percent = 0.0f;
    std::uint64_t cpu_freq_mhz = 0;
    std::optional<float> cpu_temp_celsius;  // never measured by the sampler
    std::uint64_t ram_used_mb = 0;
    std::uint64_t ram_total_mb = 0;
    float ram_usage_percent = 0.0f;
    std::optional<float> gpu_usage_percent;
    std::optional<float> gpu_temp_celsius;
    std::optional<std::uint64_t> gpu_vram_used_mb;
    std::optional<std::uint64_t> gpu_vram_total_mb;
    float disk_read_mbps = 0.0f;  // MiB per second
    float disk_write_mbps = 0.0f;  // MiB per second
    std::optional<float> nvme_temp_celsius;
    std::uint64_t pagefile_used_mb = 0;  // as the page-file source reports them
    std::uint64_t pagefile_total_mb = 0;
    std::uint64_t timestamp_ms = 0;  // unix milliseconds
};
VH_JSON_RECORD(RealtimeStats, cpu_usage_percent, cpu_freq_mhz, cpu_temp_celsius, ram_used_mb, ram_total_mb,
               ram_usage_percent, gpu_usage_percent, gpu_temp_celsius, gpu_vram_used_mb, gpu_vram_total_mb,
               disk_read_mbps, disk_write_mbps, nvme_temp_celsius, pagefile_used_mb, pagefile_total_mb, timestamp_ms)

}  // namespace vh::monitor
