#pragma once
// The memory modules and the configuration they run in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/hardware/hardware_analysis.hpp"
#include "platform/wmi.hpp"

namespace vh::hardware {

// CAS latency in cycles assumed for a data rate of `mhz`.
std::uint32_t typical_cas_latency(std::uint32_t mhz, bool ddr5);
// The assumed CAS latency in nanoseconds, in single precision.
float cas_to_ns(std::uint32_t mhz, bool ddr5);

std::string channel_mode_for(const std::vector<RamModule>& modules);
std::string fabric_ratio_for(std::string_view cpu_name, std::string_view mem_type, std::uint32_t running_mhz);

// One module from a memory-device row; nullopt for a row without capacity.
std::optional<RamModule> read_ram_module(const platform::wmi::Row& row);

// With no readable module the total is the system's memory total (0: unknown),
// and clocks, channels, type and profile state stay unknown.
RamAnalysis analyze_memory(const std::vector<platform::wmi::Row>& rows, std::string_view cpu_name,
                           std::uint64_t system_total_mb = 0);

}  // namespace vh::hardware
