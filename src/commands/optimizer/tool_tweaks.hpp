#pragma once
// Tweaks that work through outside programs: power plans and core parking
// (powercfg), the SysMain service (sc), the NVIDIA driver (nvidia-smi and one
// registry value) and the running game's priority (PowerShell).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commands/optimizer/tweak_result.hpp"

namespace vh::optimizer {

// These four save their rollback file first and throw CommandError when it fails.
TweakResult set_high_performance_power_plan();
TweakResult disable_cpu_parking();
TweakResult disable_superfetch();
TweakResult set_nvidia_performance_mode();

// Saves nothing and never throws.
TweakResult set_cs2_high_priority();

// The active scheme's GUID as powercfg prints it; nullopt on any failure.
std::optional<std::string> active_power_scheme_guid();
// The AC value index of a SUB_PROCESSOR setting of the current scheme.
std::optional<std::uint32_t> processor_ac_value_index(std::string_view setting);

}  // namespace vh::optimizer
