/*
 * Builds the memory part of the analysis from memory-device rows. analyze_memory passes each row
 * to read_ram_module, which sets the module's type and latency, then folds the accepted modules
 * into a total, a common clock, a rating, a channel mode and a fabric ratio. Latency is an
 * estimate from a table of typical CAS values by data rate, not a reading. The helpers keep no
 * state, so results depend on the arguments alone.
 */
#include "commands/hardware/memory_analysis.hpp"

#include <algorithm>

#include "commands/hardware/text_match.hpp"
#include "commands/hardware/wmi_readers.hpp"

namespace vh::hardware {
namespace {

// The type code decides first; the configured clock is consulted only for codes not listed. Such a
// module at 4800 becomes "DDR5", one at 3200 or with clock 0 becomes "DDR4".
std::string mem_type_for(const platform::wmi::Row& row, std::uint32_t configured_mhz) {
    switch (wmi_unsigned(row, "SMBIOSMemoryType")) {
        case 24:
            return "DDR3";
        case 26:
            return "DDR4";
        case 34:
            return "DDR5";
        default:
            return configured_mhz >= 4400 ? "DDR5" : "DDR4";
    }
}

// The zero test must stay ahead of cas_to_ns, which divides by the clock; an unknown clock thus
// reads as latency 0.
float latency_ns(std::uint32_t mhz, std::string_view mem_type) {
    return mhz == 0 ? 0.0f : cas_to_ns(mhz, mem_type == "DDR5");
}

}  // namespace

// Each bound is one above the last rate it covers, so DDR5-6000 takes 36 and DDR5-6400 takes 32.
// The values do not fall steadily: above 6400 they rise again, so the order of the tests matters.
std::uint32_t typical_cas_latency(std::uint32_t mhz, bool ddr5) {
    if (ddr5) {
        if (mhz < 4801) return 40;
        if (mhz < 5201) return 38;
        if (mhz < 6001) return 36;
        if (mhz < 6401) return 32;
        if (mhz < 7201) return 36;
        return 40;
    }
    if (mhz < 2134) return 15;
    if (mhz < 3801) return 16;
    if (mhz < 4401) return 18;
    return 20;
}

float cas_to_ns(std::uint32_t mhz, bool ddr5) {
    // Two transfers happen per clock, so the real clock is half the data rate. Cycles over MHz
    // give microseconds, hence the factor 1000: DDR5-6000 gives 36 / 3000 * 1000 = 12 ns. A rate
    // of 0 must be kept out by the caller.
    const float cycles = float(typical_cas_latency(mhz, ddr5));
    const float half_rate = float(mhz) * 0.5f;
    return cycles / half_rate * 1000.0f;
}

std::string channel_mode_for(const std::vector<RamModule>& modules) {
    if (modules.size() < 2) return "Single";
    auto any_slot_with = [&](char letter) {
        return std::any_of(modules.begin(), modules.end(),
                           [&](const RamModule& m) { return lowered(m.slot).find(letter) != std::string::npos; });
    };
    // The label test precedes the counts, so four modules whose slot names cover both letters are
    // "Dual". "Quad" remains for four or more modules without both letters.
    if (any_slot_with('a') && any_slot_with('b')) return "Dual";
    if (modules.size() == 2) return "Dual";
    if (modules.size() == 3) return "Unknown";
    return "Quad";
}

std::string fabric_ratio_for(std::string_view cpu_name, std::string_view mem_type, std::uint32_t running_mhz) {
    // Lowered because contains compares case exactly. Other processors leave with "N/A" before any
    // clock is judged.
    const std::string name = lowered(cpu_name);
    if (!contains(name, "ryzen") && !contains(name, "amd")) return "N/A";
    const std::string mhz = std::to_string(running_mhz);
    if (mem_type == "DDR5") {
        if (running_mhz < 6401) return "1:1 (оптимально, DDR5-" + mhz + ")";
        return "2:1 (деградация при DDR5-" + mhz + ", рекомендуется DDR5-6000)";
    }
    // Every type other than "DDR5" is held to this limit: 3800 still counts as 1:1, 3801 as 2:1.
    if (running_mhz < 3801) return "1:1 (оптимально, DDR4-" + mhz + ")";
    return "2:1 (деградация при DDR4-" + mhz + ", рекомендуется DDR4-3600)";
}

std::optional<RamModule> read_ram_module(const platform::wmi::Row& row) {
    const std::uint64_t capacity = wmi_byte_count(row, "Capacity");
    if (capacity == 0) return std::nullopt;
    RamModule module;
    const std::optional<std::string> locator = wmi_text(row, "DeviceLocator");
    module.slot = locator ? trimmed(*locator) : "Unknown";
    // Bytes to binary megabytes, rounded down: 17179869184 becomes 16384.
    module.size_mb = capacity / 1048576;
    module.speed_mhz = std::uint32_t(wmi_unsigned(row, "Speed"));
    // The rated speed stands in only when the column is missing or holds no unsigned number; a
    // reported 0 is kept as the configured clock.
    auto configured = row.find("ConfiguredClockSpeed");
    std::optional<std::uint64_t> configured_value;
    if (configured != row.end()) configured_value = configured->second.unsigned_32_or_64();
    module.configured_mhz = configured_value ? std::uint32_t(*configured_value) : module.speed_mhz;
    // Needs configured_mhz set above, and the latency below needs both the clock and this type.
    module.mem_type = mem_type_for(row, module.configured_mhz);
    module.manufacturer = trimmed(wmi_text(row, "Manufacturer").value_or("Unknown"));
    module.part_number = trimmed(wmi_text(row, "PartNumber").value_or(""));
    module.cas_latency_ns = latency_ns(module.configured_mhz, module.mem_type);
    return module;
}

RamAnalysis analyze_memory(const std::vector<platform::wmi::Row>& rows, std::string_view cpu_name,
                           std::uint64_t system_total_mb) {
    RamAnalysis ram;
    for (const auto& row : rows)
        if (auto module = read_ram_module(row)) ram.modules.push_back(std::move(*module));

    if (ram.modules.empty()) {
        // Nothing is known of the modules: only the system's own total, clocks and layout unknown.
        ram.total_mb = system_total_mb;
        ram.channel_mode = "Unknown";
        ram.mem_type = "Unknown";
        ram.fabric_ratio = "N/A";
        return ram;
    }
    ram.channel_mode = channel_mode_for(ram.modules);
    // Seeded from the first module because a minimum started at the default could stay below every
    // real clock. The slowest module sets the clock of the whole set.
    ram.running_mhz = ram.modules.front().configured_mhz;
    for (const RamModule& m : ram.modules) {
        ram.total_mb += m.size_mb;
        ram.running_mhz = std::min(ram.running_mhz, m.configured_mhz);
        ram.xmp_rated_mhz = std::max(ram.xmp_rated_mhz, m.speed_mhz);
    }
    // The first module's type stands for all of them, also in the ratio and latency below.
    ram.mem_type = ram.modules.front().mem_type;
    // Allows 200 MHz below the highest rated speed: rated 3600, a running clock of 3400 passes and
    // 3399 does not. The guard keeps the unsigned subtraction from wrapping for ratings under 200.
    const std::uint32_t tolerated = ram.xmp_rated_mhz > 200 ? ram.xmp_rated_mhz - 200 : 0;
    ram.xmp_enabled = ram.running_mhz >= tolerated;
    ram.fabric_ratio = fabric_ratio_for(cpu_name, ram.mem_type, ram.running_mhz);
    ram.access_latency_ns = latency_ns(ram.running_mhz, ram.mem_type);
    return ram;
}

}  // namespace vh::hardware
