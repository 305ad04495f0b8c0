#pragma once
// The graphics adapter the analysis looks at, and its video-memory class.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/hardware/hardware_analysis.hpp"
#include "platform/wmi.hpp"

namespace vh::hardware {

bool is_usable_gpu(const platform::wmi::Row& adapter);
// 2 discrete, 1 other, 0 integrated graphics.
int gpu_rank(const platform::wmi::Row& adapter);
// MiB known for the lower-cased adapter name.
std::optional<std::uint64_t> vram_for_model(std::string_view lower_name);

struct VramTier {
    std::string tier;
    bool ok_for_cs2 = true;
};
VramTier vram_tier_for(std::uint64_t vram_mb);

// The highest-ranked usable adapter (the last of equal rank), or none.
std::optional<GpuProfile> pick_gpu(const std::vector<platform::wmi::Row>& adapters);

}  // namespace vh::hardware
