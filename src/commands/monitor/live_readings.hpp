#pragma once
// The parts of a live sample read from management queries and nvidia-smi.
// Every reading is best effort: a failure leaves its fields at their fallback.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wmi.hpp"

namespace vh::monitor {

// Maximum clock x performance percentage, or nothing when either is missing.
std::optional<std::uint64_t> effective_clock_mhz(platform::wmi::Client& wmi);

struct GraphicsReading {
    std::optional<float> usage_percent;
    std::optional<float> temp_celsius;
    std::optional<std::uint64_t> vram_used_mb;
    std::optional<std::uint64_t> vram_total_mb;
};

// The arguments nvidia-smi runs with.
const std::vector<std::string>& nvidia_smi_arguments();

// The first line of nvidia-smi's output: usage, temperature, used and total MiB.
std::optional<GraphicsReading> parse_nvidia_smi(std::string_view output);

// The graphics engine and memory counters; the temperature stays unknown.
GraphicsReading graphics_from_wmi(platform::wmi::Client& wmi);

struct DiskReading {
    float read_mbps = 0.0f;
    float write_mbps = 0.0f;
    std::uint64_t pagefile_used_mb = 0;
    std::uint64_t pagefile_total_mb = 0;
};
DiskReading disk_and_page_file(platform::wmi::Client& wmi);

// A drive temperature from SMART data, else from the hardware monitor's sensors.
std::optional<float> drive_temperature(platform::wmi::Client& wmi);

}  // namespace vh::monitor
