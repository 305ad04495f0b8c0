#pragma once
// The processor profile: the model table, the stacked-cache facts and the
// clock the boost probe saw.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/hardware/hardware_analysis.hpp"
#include "platform/wmi.hpp"

namespace vh::hardware {

struct CpuModelSpec {
    std::vector<std::string_view> substrings;  // lower case
    std::string_view architecture;
    std::string_view ram_gen;
    std::uint32_t expected_boost_mhz;
    std::uint32_t base_clock_mhz;
    std::uint32_t recommended_ram_mhz;
};

// The first table row one of whose substrings the lower-cased name contains.
std::optional<CpuModelSpec> lookup_cpu_model(std::string_view name);

// The name without maker words and common core-count suffixes.
std::string short_cpu_name(std::string_view name);

bool is_dual_ccd_x3d(std::string_view name);

// (p × m) / 100 in 64 bits, truncated to 32, never below m; m when p is 0.
std::uint32_t current_max_clock(std::uint32_t max_clock_mhz, std::uint64_t probe_percent);

// The profile from the first processor row and the probe's highest percentage.
CpuProfile build_cpu_profile(const platform::wmi::Row& processor, std::uint64_t probe_percent);

}  // namespace vh::hardware
