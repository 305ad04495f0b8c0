/*
 * Chooses one graphics adapter from the WMI rows and describes its model, video memory, driver and
 * memory class. pick_gpu drops unusable adapters, ranks the rest and then settles the memory size,
 * preferring the table of known models over the size WMI reports. The memory class is derived from
 * that final size, with 0 standing for unknown throughout.
 */
#include "commands/hardware/gpu_analysis.hpp"

#include <vector>
#include <utility>

#include "commands/hardware/text_match.hpp"
#include "commands/hardware/wmi_readers.hpp"

namespace vh::hardware {
namespace {

// An adapter without a name becomes an empty string, which matches none of the filters: it counts
// as usable and gets rank 1.
std::string lower_name(const platform::wmi::Row& adapter) { return lowered(wmi_text(adapter, "Name").value_or("")); }

// Several spellings of a name can share one memory size.
struct VramLine {
    std::vector<std::string_view> texts;
    std::uint64_t vram_mb;
};

// Earlier lines stand ahead of the shorter model numbers they contain.
const std::vector<VramLine> kVramChain = {
    {{"5090"}, 32768},
    {{"5080"}, 16384},
    {{"5070 ti", "5070ti"}, 16384},
    {{"5070"}, 12288},
    {{"5060 ti", "5060ti"}, 16384},
    {{"5060"}, 8192},
    {{"4090"}, 24576},
    {{"4080 super", "4080"}, 16384},
    {{"4070 ti super"}, 16384},
    {{"4070 ti", "4070ti", "4070 super", "4070"}, 12288},
    {{"4060 ti", "4060ti", "4060"}, 8192},
    {{"3090 ti", "3090ti", "3090"}, 24576},
    {{"3080 ti", "3080ti"}, 12288},
    {{"3080"}, 10240},
    {{"3070 ti", "3070ti", "3070"}, 8192},
    {{"3060 ti", "3060ti"}, 8192},
    {{"3060"}, 12288},
    {{"7900 xtx"}, 24576},
    {{"7900 xt", "7900xt", "7900"}, 20480},
    {{"7800 xt", "7800xt"}, 16384},
    {{"7700 xt", "7700xt"}, 12288},
    {{"7600 xt", "7600xt"}, 16384},
    {{"7600"}, 8192},
    {{"6900 xt", "6900xt", "6800 xt", "6800xt", "6800"}, 16384},
    {{"6700 xt", "6700xt"}, 12288},
    {{"6700"}, 10240},
    {{"6600 xt", "6600xt", "6600"}, 8192},
};

}  // namespace

bool is_usable_gpu(const platform::wmi::Row& adapter) {
    return !contains_any(lower_name(adapter), {"microsoft", "remote", "parsec"});
}

int gpu_rank(const platform::wmi::Row& adapter) {
    const std::string name = lower_name(adapter);
    // Tested before the Intel check. "Intel(R) UHD Graphics 770" falls through to rank 0, while a
    // Radeon name without "rx" ends at rank 1.
    if (contains_any(name, {"geforce", "radeon rx", "arc "})) return 2;
    if (contains_any(name, {"intel"})) return contains_any(name, {"graphics"}) ? 0 : 1;
    return 1;
}

std::optional<std::uint64_t> vram_for_model(std::string_view lower_name) {
    // The first matching line wins. "4070 ti super" gives 16384 because its line comes before
    // "4070 ti", which would give 12288.
    for (const VramLine& line : kVramChain)
        for (std::string_view text : line.texts)
            if (contains(lower_name, text)) return line.vram_mb;
    return std::nullopt;
}

// Each limit belongs to the class above it: 4095 is still "< 4 ГБ", 4096 starts the next class,
// 8192 is "8 ГБ" and 10240 is already "12+ ГБ". An unknown size isn't held against the card.
VramTier vram_tier_for(std::uint64_t vram_mb) {
    if (vram_mb == 0) return {"Неизвестно", true};
    if (vram_mb < 4096) return {"< 4 ГБ", false};
    if (vram_mb < 7168) return {"4–6 ГБ", true};
    if (vram_mb < 10240) return {"8 ГБ", true};
    return {"12+ ГБ", true};
}

std::optional<GpuProfile> pick_gpu(const std::vector<platform::wmi::Row>& adapters) {
    const platform::wmi::Row* chosen = nullptr;
    // Starts below the lowest rank, so an integrated adapter is chosen when nothing better exists.
    int chosen_rank = -1;
    for (const auto& adapter : adapters) {
        if (!is_usable_gpu(adapter)) continue;
        const int rank = gpu_rank(adapter);
        if (rank >= chosen_rank) {
            chosen = &adapter;
            chosen_rank = rank;
        }
    }
    if (!chosen) return std::nullopt;

    GpuProfile gpu;
    gpu.model = wmi_text(*chosen, "Name").value_or("Unknown GPU");
    if (auto known = vram_for_model(lowered(gpu.model))) {
        gpu.vram_mb = *known;
    } else {
        // Converts bytes to MiB. The value is read as 32 bits, so it can't express 4 GiB or more.
        const std::uint64_t reported = wmi_u32(*chosen, "AdapterRAM") / 1048576;
        // Sizes near the 32-bit ceiling say nothing reliable about larger cards, so they become
        // unknown: 4293918720 bytes is 4095 MiB and gives 0, while 2147483648 bytes gives 2048.
        gpu.vram_mb = reported <= 4089 ? reported : 0;
    }
    gpu.driver_version = wmi_text(*chosen, "DriverVersion").value_or("");
    VramTier tier = vram_tier_for(gpu.vram_mb);
    gpu.vram_tier = std::move(tier.tier);
    gpu.vram_ok_for_cs2 = tier.ok_for_cs2;
    return gpu;
}

}  // namespace vh::hardware
