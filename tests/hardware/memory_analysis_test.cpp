/*
 * Checks how memory rows are turned into modules and how a set of modules is summed up as clocks,
 * channel mode, latency and fabric ratio. Small builders supply rows or modules with valid
 * defaults, so a test states just what it varies. The helper functions are checked separately and
 * again through the full analysis. Floating-point results are compared exactly, which ties the
 * tests to the order of the calculation.
 */
#include <gtest/gtest.h>

#include "commands/hardware/memory_analysis.hpp"

namespace vh::hardware {
namespace {

using platform::wmi::Row;
using platform::wmi::Value;

// Manufacturer and part number are padded the way firmware often pads them, to exercise trimming.
// Capacity takes a value of whatever type, because the reader must tell numbers, texts and empty
// values apart.
Row module_row(std::string slot, std::uint32_t speed, std::optional<std::uint32_t> configured, std::uint32_t type = 26,
               Value capacity = std::uint64_t(17179869184)) {
    Row row{{"DeviceLocator", std::move(slot)}, {"Capacity", std::move(capacity)}, {"Speed", speed},
            {"SMBIOSMemoryType", type},         {"Manufacturer", " Kingston "},    {"PartNumber", "KF560C36-16  "}};
    // Leaves the column out altogether when there is no value; a configured clock of 0 is a
    // different case, tested further down.
    if (configured) row["ConfiguredClockSpeed"] = *configured;
    return row;
}

// The modules differ in their slots alone, so the channel mode can depend just on slot names and
// their number.
std::vector<RamModule> modules_in(std::initializer_list<const char*> slots) {
    std::vector<RamModule> out;
    for (const char* slot : slots) out.push_back(RamModule{slot, 16384, 3200, 3200, "DDR4", "", "", 0.0f});
    return out;
}

TEST(MemoryChannels, FromSlotLettersElseModuleCount) {
    EXPECT_EQ(channel_mode_for(modules_in({"DIMM_A2", "DIMM_B2"})), "Dual");
    EXPECT_EQ(channel_mode_for(modules_in({"DIMM_A2"})), "Single");
    // Three modules without channel letters fit no usual layout, so the mode stays unknown, while
    // two or four are taken as dual or quad. Letters outweigh the count: four modules in channels
    // A and B are dual.
    EXPECT_EQ(channel_mode_for(modules_in({"DIMM 0", "DIMM 1", "DIMM 2"})), "Unknown");
    EXPECT_EQ(channel_mode_for(modules_in({"DIMM 0", "DIMM 1", "DIMM 2", "DIMM 3"})), "Quad");
    EXPECT_EQ(channel_mode_for(modules_in({"ChannelA-DIMM0", "ChannelA-DIMM1", "ChannelB-DIMM0", "ChannelB-DIMM1"})),
              "Dual");
    EXPECT_EQ(channel_mode_for(modules_in({"BANK 0", "BANK 1", "BANK 2"})), "Dual");
    EXPECT_EQ(channel_mode_for(modules_in({"DIMM 0", "DIMM 1"})), "Dual");
}

TEST(MemoryLatency, SinglePrecisionNanoseconds) {
    // The limits include their upper end: 6400 still gets 32 while 6401 gets 36.
    EXPECT_EQ(typical_cas_latency(6400, true), 32u);
    EXPECT_EQ(typical_cas_latency(6401, true), 36u);
    EXPECT_EQ(typical_cas_latency(7201, true), 40u);
    EXPECT_EQ(typical_cas_latency(2133, false), 15u);
    EXPECT_EQ(typical_cas_latency(4401, false), 20u);
    // Cycles × 2000 / clock gives nanoseconds: 36 × 2000 / 6000 = 12. The other values follow the
    // same way, with 16 cycles at 3600 giving 8.888889.
    EXPECT_EQ(cas_to_ns(6000, true), 12.0f);
    EXPECT_EQ(cas_to_ns(3600, false), 8.888889f);
    // The last digit comes from single-precision rounding. Reordering the operations or using
    // double may change it and break the exact comparison.
    EXPECT_EQ(cas_to_ns(4800, true), 16.666668f);
    EXPECT_EQ(cas_to_ns(3200, false), 10.0f);
}

TEST(MemoryAnalysis, ClocksAndProfileState) {
    struct Case {
        std::uint32_t rated, running;
        bool xmp;
    };
    // The profile is on from 200 below the rated clock: 3200 needs 3000, so 2133 fails, and 3600
    // needs 3400, so 3466 passes. For 150 the limit is held at 0, which a running clock of 0
    // meets.
    for (const Case c : {Case{3200, 2133, false}, Case{3600, 3466, true}, Case{150, 0, true}}) {
        RamAnalysis ram =
            analyze_memory({module_row("DIMM_A2", c.rated, c.running), module_row("DIMM_B2", c.rated, c.running)},
                           "Intel(R) Core(TM) i5-12400F");
        EXPECT_EQ(ram.running_mhz, c.running);
        EXPECT_EQ(ram.xmp_rated_mhz, c.rated);
        EXPECT_EQ(ram.xmp_enabled, c.xmp) << c.rated << " " << c.running;
        EXPECT_EQ(ram.total_mb, 32768u);
        EXPECT_EQ(ram.fabric_ratio, "N/A");
    }
    // With unequal modules the running clock is the lowest and the rated clock the highest, here
    // taken from the same module.
    RamAnalysis mixed = analyze_memory({module_row("A", 3600, 3000), module_row("B", 3200, 3200)}, "");
    EXPECT_EQ(mixed.running_mhz, 3000u);
    EXPECT_EQ(mixed.xmp_rated_mhz, 3600u);
}

TEST(MemoryAnalysis, ReadsModuleFields) {
    RamAnalysis ram = analyze_memory({module_row(" DIMM_A2 ", 6000, std::nullopt, 34)}, "");
    ASSERT_EQ(ram.modules.size(), 1u);
    const RamModule& m = ram.modules.front();
    EXPECT_EQ(m.slot, "DIMM_A2");
    EXPECT_EQ(m.size_mb, 16384u);
    EXPECT_EQ(m.configured_mhz, 6000u);  // missing configured clock: the rated one
    EXPECT_EQ(m.mem_type, "DDR5");
    EXPECT_EQ(m.manufacturer, "Kingston");
    EXPECT_EQ(m.part_number, "KF560C36-16");
    EXPECT_EQ(m.cas_latency_ns, 12.0f);
    EXPECT_EQ(ram.channel_mode, "Single");

    // A row with nothing but a capacity is still a module. The leading plus is accepted, and
    // 8589934592 / 1048576 = 8192 MB.
    Row bare{{"Capacity", "+8589934592"}};
    RamModule fallback = *read_ram_module(bare);
    EXPECT_EQ(fallback.slot, "Unknown");
    EXPECT_EQ(fallback.manufacturer, "Unknown");
    EXPECT_EQ(fallback.part_number, "");
    EXPECT_EQ(fallback.size_mb, 8192u);
}

TEST(MemoryAnalysis, CapacityTextAndTypeGuess) {
    EXPECT_EQ(read_ram_module(module_row("A", 3200, 3200, 26, "17179869184"))->size_mb, 16384u);
    // These stand for a negative number, a unit suffix, no digits, a sign alone and a number above
    // the 64-bit range. None may be partly read, as 16G would otherwise pass as 16 bytes.
    for (const char* bad : {"-17179869184", "16G", "", "+", "99999999999999999999"})
        EXPECT_FALSE(read_ram_module(module_row("A", 3200, 3200, 26, bad))) << bad;
    // This equals 16 GiB, yet a signed value is refused: the type decides, not just the number.
    EXPECT_FALSE(read_ram_module(module_row("A", 3200, 3200, 26, std::int64_t(1) << 34)));
    EXPECT_FALSE(read_ram_module(module_row("A", 3200, 3200, 26, std::uint64_t(0))));

    // Type code 0 says nothing about the generation, so the speed decides, with 4800 taken as DDR5
    // and 3200 as DDR4.
    EXPECT_EQ(read_ram_module(module_row("A", 4800, 4800, 0))->mem_type, "DDR5");
    EXPECT_EQ(read_ram_module(module_row("A", 3200, 3200, 0))->mem_type, "DDR4");
    RamModule ddr3 = *read_ram_module(module_row("A", 1600, 1600, 24));
    EXPECT_EQ(ddr3.mem_type, "DDR3");
    EXPECT_EQ(ddr3.cas_latency_ns, cas_to_ns(1600, false));

    // A configured clock of 0 is present, so it isn't replaced by the rated one. The latency is
    // then set to 0, as dividing by the clock would give infinity.
    RamAnalysis zero = analyze_memory({module_row("A", 3200, 0)}, "");
    EXPECT_EQ(zero.modules.front().cas_latency_ns, 0.0f);
    EXPECT_EQ(zero.running_mhz, 0u);
    EXPECT_EQ(zero.access_latency_ns, 0.0f);
}

TEST(MemoryAnalysis, FabricRatioOnRyzen) {
    const char* ryzen = "AMD Ryzen 5 7600X 6-Core Processor";
    // The ratio flips between 6400 and 6600 for DDR5 and between 3800 and 4000 for DDR4, so the
    // memory type has to be known first.
    EXPECT_EQ(fabric_ratio_for(ryzen, "DDR5", 6400), "1:1 (оптимально, DDR5-" + std::string("6400)"));
    EXPECT_EQ(fabric_ratio_for(ryzen, "DDR5", 6600),
              "2:1 (деградация при DDR5-" + std::string("6600") + ", рекомендуется DDR5-6000)");
    EXPECT_EQ(fabric_ratio_for(ryzen, "DDR4", 3800), "1:1 (оптимально, DDR4-" + std::string("3800)"));
    EXPECT_EQ(fabric_ratio_for(ryzen, "DDR4", 4000),
              "2:1 (деградация при DDR4-" + std::string("4000") + ", рекомендуется DDR4-3600)");
    EXPECT_EQ(fabric_ratio_for("Intel(R) Core(TM) i9-13900K", "DDR5", 7200), "N/A");
}

TEST(MemoryAnalysis, NoReadableModuleLeavesAllButTheSystemTotalUnknown) {
    const char* ryzen = "AMD Ryzen 5 7600X 6-Core Processor";
    struct Case {
        std::vector<platform::wmi::Row> rows;
        std::uint64_t system_total_mb;
    };
    // The last case has a row, but its capacity is empty. It must end up like having no rows,
    // without its 3200 clock leaking into the result.
    for (const Case& c : {Case{{}, 24064}, Case{{}, 0}, Case{{module_row("A", 3200, 3200, 26, Value{})}, 16000}}) {
        RamAnalysis ram = analyze_memory(c.rows, ryzen, c.system_total_mb);
        EXPECT_TRUE(ram.modules.empty());
        EXPECT_EQ(ram.total_mb, c.system_total_mb);
        EXPECT_EQ(ram.channel_mode, "Unknown");
        EXPECT_EQ(ram.mem_type, "Unknown");
        EXPECT_EQ(ram.fabric_ratio, "N/A");
        EXPECT_EQ(ram.running_mhz, 0u);
        EXPECT_EQ(ram.xmp_rated_mhz, 0u);
        EXPECT_EQ(ram.access_latency_ns, 0.0f);
    }
    // Readable modules win over the system total.
    EXPECT_EQ(analyze_memory({module_row("A", 3200, 3200)}, ryzen, 99999).total_mb, 16384u);
}

}  // namespace
}  // namespace vh::hardware
