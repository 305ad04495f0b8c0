/*
 * Builds a CpuProfile from one WMI processor row and the percentage measured by the boost probe.
 * The processor name is matched against a fixed table; a hit supplies the expected clocks,
 * architecture and memory target, and a miss falls back to WMI values and defaults. The X3D layout
 * and advice come last, because the advice text quotes the memory target already stored in the
 * profile. Name matching is done on lower-cased text, while shortening a name for display is
 * case-sensitive.
 */
#include "commands/hardware/cpu_profile.hpp"

#include <array>

#include "commands/hardware/text_match.hpp"
#include "commands/hardware/wmi_readers.hpp"

namespace vh::hardware {
namespace {

// Longer or more specific names stand ahead of the shorter names they contain.
const std::vector<CpuModelSpec>& cpu_model_table() {
    // Built once, on the first call. The row order decides the result: "7900x3d" has to stand
    // above "7900x" and "7900", or a 7900X3D would get a base clock of 4700 instead of 4400 and
    // lose its 3D V-Cache architecture. The string views point at literals, so a copied row stays
    // valid.
    static const std::vector<CpuModelSpec> table = {
        {{"13900ks"}, "Raptor Lake", "DDR5", 6000, 3200, 6000},
        {{"13900k"}, "Raptor Lake", "DDR5", 5800, 3000, 5600},
        {{"13700k"}, "Raptor Lake", "DDR5", 5400, 3400, 5600},
        {{"13600k"}, "Raptor Lake", "DDR5", 5100, 3500, 5600},
        {{"13400f", "13400"}, "Raptor Lake", "DDR4", 4600, 2500, 3600},
        {{"12900k"}, "Alder Lake", "DDR5", 5200, 3200, 5200},
        {{"12700k"}, "Alder Lake", "DDR5", 5000, 3600, 5200},
        {{"12600k"}, "Alder Lake", "DDR5", 4900, 3700, 4800},
        {{"12400f", "12400"}, "Alder Lake", "DDR4", 4400, 2500, 3600},
        {{"11900k"}, "Rocket Lake", "DDR4", 5200, 3500, 3600},
        {{"11700k"}, "Rocket Lake", "DDR4", 5000, 3600, 3600},
        {{"11600k"}, "Rocket Lake", "DDR4", 4900, 3900, 3600},
        {{"10900k"}, "Comet Lake", "DDR4", 5300, 3700, 3600},
        {{"10700k"}, "Comet Lake", "DDR4", 5100, 3800, 3600},
        {{"10600k"}, "Comet Lake", "DDR4", 4800, 4100, 3600},
        {{"9950x3d"}, "Zen 5 (3D V-Cache)", "DDR5", 5700, 4300, 6000},
        {{"9900x3d"}, "Zen 5 (3D V-Cache)", "DDR5", 5500, 4400, 6000},
        {{"9800x3d"}, "Zen 5 (3D V-Cache)", "DDR5", 5200, 4700, 6000},
        {{"7950x3d"}, "Zen 4 (3D V-Cache)", "DDR5", 5700, 4200, 6000},
        {{"7900x3d"}, "Zen 4 (3D V-Cache)", "DDR5", 5600, 4400, 6000},
        {{"7800x3d"}, "Zen 4 (3D V-Cache)", "DDR5", 5000, 4500, 6000},
        {{"7950x"}, "Zen 4", "DDR5", 5700, 4500, 6000},
        {{"7900x"}, "Zen 4", "DDR5", 5600, 4700, 6000},
        {{"7900", "7 7900"}, "Zen 4", "DDR5", 5400, 3800, 6000},
        {{"7700x"}, "Zen 4", "DDR5", 5400, 4500, 6000},
        {{"7700", "5 7700"}, "Zen 4", "DDR5", 5300, 3800, 6000},
        {{"7600x"}, "Zen 4", "DDR5", 5300, 4700, 6000},
        {{"7600", "5 7600"}, "Zen 4", "DDR5", 5100, 3800, 6000},
        {{"5950x"}, "Zen 3", "DDR4", 4900, 3400, 3600},
        {{"5900x"}, "Zen 3", "DDR4", 4800, 3700, 3600},
        {{"5800x3d"}, "Zen 3 (3D V-Cache)", "DDR4", 4500, 3400, 3600},
        {{"5800x"}, "Zen 3", "DDR4", 4700, 3800, 3600},
        {{"5700x"}, "Zen 3", "DDR4", 4600, 3400, 3600},
        {{"5600x"}, "Zen 3", "DDR4", 4600, 3700, 3600},
        {{"5600", "5 5600"}, "Zen 3", "DDR4", 4400, 3500, 3600},
        {{"3950x"}, "Zen 2", "DDR4", 4700, 3500, 3600},
        {{"3900x"}, "Zen 2", "DDR4", 4600, 3800, 3600},
        {{"3700x"}, "Zen 2", "DDR4", 4400, 3600, 3600},
        {{"3600x"}, "Zen 2", "DDR4", 4400, 3800, 3600},
        {{"3600", "5 3600"}, "Zen 2", "DDR4", 4200, 3600, 3600},
    };
    return table;
}

// Gives five lines for a two-chiplet model and four for other X3D models: the branch adds two or
// one, then three shared lines follow. The caller must have filled the recommended memory fields
// of `cpu` first.
std::vector<std::string> x3d_advice_for(std::string_view name, const CpuProfile& cpu) {
    std::vector<std::string> advice;
    if (is_dual_ccd_x3d(name)) {
        advice.push_back(
            "Проверить AMD Ryzen Chipset Driver, Windows Game Mode и Xbox Game Bar: они помогают отправлять CS2 на V-Cache CCD.");
        advice.push_back(
            "Не фиксировать affinity вручную как постоянное решение: сначала обновить BIOS/AGESA и драйвер чипсета.");
    } else {
        advice.push_back(
            "Для однокристальных X3D главные риски проще: температура, EXPO/XMP, BIOS и стабильность Curve Optimizer.");
    }
    advice.push_back(
        "Не оценивать X3D только по частоте boost: 3D V-Cache CPU часто выигрывает в CS2 за счет кэша, а не максимальных MHz.");
    advice.push_back(
        "Избегать агрессивного ручного OC и завышенного SoC Voltage; безопаснее BIOS Auto/PBO Auto и умеренный negative Curve Optimizer после стресс-теста.");
    // For a 7800X3D the target reads "DDR5-6000".
    advice.push_back(
        "Память: цель " + cpu.recommended_ram_gen + "-" + std::to_string(cpu.recommended_ram_mhz) +
        " в dual-channel. V-Cache сглаживает задержки, но single-channel и выключенный EXPO/XMP все равно дают фризы.");
    return advice;
}

}  // namespace

std::optional<CpuModelSpec> lookup_cpu_model(std::string_view name) {
    const std::string lower = lowered(name);
    // Rows are tried in the outer loop, so an earlier row wins even when a later row also has a
    // matching substring. "13900ks" contains "13900k" too, but its own row comes first.
    for (const CpuModelSpec& spec : cpu_model_table())
        for (std::string_view part : spec.substrings)
            if (contains(lower, part)) return spec;
    return std::nullopt;
}

std::string short_cpu_name(std::string_view name) {
    static constexpr std::array<std::string_view, 8> removed = {"AMD ",
                                                                "Intel(R) ",
                                                                "Intel ",
                                                                " 6-Core Processor",
                                                                " 8-Core Processor",
                                                                " 12-Core Processor",
                                                                " 16-Core Processor",
                                                                " with Radeon Graphics"};
    std::string out(name);
    // After an erase the following text has moved to `at`, so the search goes on from the same
    // position and also catches a repeat directly behind. "AMD Ryzen 5 7600X 6-Core Processor"
    // becomes "Ryzen 5 7600X".
    for (std::string_view part : removed)
        for (auto at = out.find(part); at != std::string::npos; at = out.find(part, at)) out.erase(at, part.size());
    return trimmed(out);
}

// Lower-cases the name itself, so callers can pass the model as WMI reported it. Other X3D models,
// such as the 7800X3D, answer false and are treated as single-chiplet.
bool is_dual_ccd_x3d(std::string_view name) {
    const std::string lower = lowered(name);
    for (std::string_view model : {"7950x3d", "7900x3d", "9950x3d", "9900x3d"})
        if (contains(lower, model)) return true;
    return false;
}

// With a maximum of 4700 MHz, a probe of 116 gives 545200 / 100 = 5452. A probe of 90 gives 4230,
// which is lifted back to 4700.
std::uint32_t current_max_clock(std::uint32_t max_clock_mhz, std::uint64_t probe_percent) {
    if (probe_percent == 0) return max_clock_mhz;
    // Multiplying before dividing keeps the fraction: 116 / 100 on its own would truncate to 1 and
    // the boost would vanish.
    const auto scaled = std::uint32_t((probe_percent * std::uint64_t(max_clock_mhz)) / 100);
    return std::max(scaled, max_clock_mhz);
}

CpuProfile build_cpu_profile(const platform::wmi::Row& processor, std::uint64_t probe_percent) {
    CpuProfile cpu;
    // The placeholder name matches no table row, so a processor without a name takes the fallback
    // values below.
    cpu.model = wmi_text(processor, "Name").value_or("Unknown CPU");
    const std::uint32_t max_clock = wmi_u32(processor, "MaxClockSpeed");
    const std::optional<CpuModelSpec> spec = lookup_cpu_model(cpu.model);

    cpu.base_clock_mhz = spec ? spec->base_clock_mhz : max_clock;
    // The percentage scales the clock WMI reported, not the base clock from the table.
    cpu.current_max_clock_mhz = current_max_clock(max_clock, probe_percent);
    // An expected boost of 0 marks a model outside the table. The deficit below is then just the
    // current clock, so it means something only when this field is non-zero. For a 7600X seen at
    // 5000 MHz it is 5000 - 5300 = -300.
    cpu.expected_boost_mhz = spec ? spec->expected_boost_mhz : 0;
    // Wrapping 32-bit subtraction read as signed, as the record defines it.
    cpu.boost_deficit_mhz = std::int32_t(cpu.current_max_clock_mhz - cpu.expected_boost_mhz);
    cpu.cores = wmi_u32(processor, "NumberOfCores");
    cpu.logical = wmi_u32(processor, "NumberOfLogicalProcessors");
    cpu.architecture = spec ? std::string(spec->architecture) : "Unknown";
    // The fallback is a usable target, not a zero, so the memory findings that compare against it
    // also run for models outside the table.
    cpu.recommended_ram_mhz = spec ? spec->recommended_ram_mhz : 3600;
    cpu.recommended_ram_gen = spec ? std::string(spec->ram_gen) : "DDR4";

    const std::string lower = lowered(cpu.model);
    const bool named_x3d = contains(lower, "x3d");
    // The name has to be tested as well as the architecture: "5700x3d" contains "5700x" and so
    // matches the plain "Zen 3" row, yet it still counts as X3D through its name.
    cpu.is_x3d = named_x3d || contains(lowered(cpu.architecture), "3d v-cache");
    // For other processors the layout text and the advice list stay empty.
    if (cpu.is_x3d) {
        if (is_dual_ccd_x3d(cpu.model))
            cpu.x3d_chiplet_layout =
                "2 CCD: один чиплет с 3D V-Cache для игр, второй с более высокой частотой для рабочих задач";
        else if (named_x3d)
            cpu.x3d_chiplet_layout =
                "1 CCD / единый игровой чиплет: меньше рисков планировщика, фокус на охлаждении и памяти";
        else cpu.x3d_chiplet_layout = "Не X3D";
    }
    // Has to follow the assignments of the recommended memory fields, which the advice text reads
    // from `cpu`.
    if (cpu.is_x3d && named_x3d) cpu.x3d_advice = x3d_advice_for(cpu.model, cpu);
    return cpu;
}

}  // namespace vh::hardware
