/*
 * These tests check how a processor row and a measured load percentage become a CPU profile,
 * without real hardware. The model name picks an entry of known clocks and memory advice, the
 * percentage raises the reported clock, and the profile combines the two into a deficit and advice
 * texts. The boost probe that supplies the percentage runs against scripted query answers, and its
 * result of 0 means that nothing was measured.
 */
#include <gtest/gtest.h>

#include "commands/hardware/boost_probe.hpp"
#include "commands/hardware/cpu_profile.hpp"
#include "support/fake_wmi.hpp"

namespace vh::hardware {
namespace {

using platform::wmi::Row;

// Core counts are fixed at 8 and 16 whatever the name says, so tests vary only the name and clock.
// The integer types matter: the profile takes these values only as 32-bit unsigned.
Row processor(std::string name, std::uint32_t max_clock) {
    return {{"Name", std::move(name)},
            {"NumberOfCores", std::uint32_t(8)},
            {"NumberOfLogicalProcessors", std::uint32_t(16)},
            {"MaxClockSpeed", max_clock}};
}

TEST(CpuModelTable, FirstMatchingRowWins) {
    struct Case {
        const char* name;
        const char* architecture;
        std::uint32_t boost, base, ram_mhz;
        const char* ram_gen;
    };
    // Order matters where one name contains another: "i9-13900KS" also contains "i9-13900K", so a
    // shorter pattern tried first would win.
    const Case cases[] = {
        {"AMD Ryzen 7 9800X3D 8-Core Processor", "Zen 5 (3D V-Cache)", 5200, 4700, 6000, "DDR5"},
        {"Intel(R) Core(TM) i9-13900KS", "Raptor Lake", 6000, 3200, 6000, "DDR5"},
        {"Intel(R) Core(TM) i5-13600K", "Raptor Lake", 5100, 3500, 5600, "DDR5"},
        {"AMD Ryzen 7 5700X3D 8-Core Processor", "Zen 3", 4600, 3400, 3600, "DDR4"},
        {"AMD Ryzen 5 3600 6-Core Processor", "Zen 2", 4200, 3600, 3600, "DDR4"},
        {"12th Gen Intel(R) Core(TM) i5-12400F", "Alder Lake", 4400, 2500, 3600, "DDR4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto spec = lookup_cpu_model(c.name);
        // An ASSERT, since the optional is dereferenced right below.
        ASSERT_TRUE(spec);
        EXPECT_EQ(spec->architecture, c.architecture);
        EXPECT_EQ(spec->expected_boost_mhz, c.boost);
        EXPECT_EQ(spec->base_clock_mhz, c.base);
        EXPECT_EQ(spec->recommended_ram_mhz, c.ram_mhz);
        EXPECT_EQ(spec->ram_gen, c.ram_gen);
    }
    EXPECT_FALSE(lookup_cpu_model("Intel(R) Core(TM) i5-9400F CPU @ 2.90GHz"));
}

TEST(CpuProfile, ModelOutsideTheTableUsesReportedClock) {
    CpuProfile cpu = build_cpu_profile(processor("Intel(R) Core(TM) i5-9400F CPU @ 2.90GHz", 2901), 0);
    EXPECT_EQ(cpu.architecture, "Unknown");
    EXPECT_EQ(cpu.recommended_ram_gen, "DDR4");
    EXPECT_EQ(cpu.recommended_ram_mhz, 3600u);
    EXPECT_EQ(cpu.expected_boost_mhz, 0u);
    EXPECT_EQ(cpu.base_clock_mhz, 2901u);
    // Without a known boost the expected value is 0, so the deficit is simply the whole clock:
    // 2901 - 0. A positive number here says nothing about a real surplus.
    EXPECT_EQ(cpu.boost_deficit_mhz, 2901);
    EXPECT_FALSE(cpu.is_x3d);
    EXPECT_EQ(cpu.x3d_chiplet_layout, "");
    EXPECT_TRUE(cpu.x3d_advice.empty());
}

TEST(CpuProfile, RowWithoutUsableValuesGivesDefaults) {
    // Each value has a type the profile does not accept: a number as name, a 64-bit clock and a
    // signed core count. The logical count is absent. All of them must fall back to defaults, not
    // be converted.
    Row row{{"Name", std::uint32_t(5)}, {"MaxClockSpeed", std::uint64_t(4700)}, {"NumberOfCores", std::int32_t(8)}};
    CpuProfile cpu = build_cpu_profile(row, 112);
    EXPECT_EQ(cpu.model, "Unknown CPU");
    // The 112 percent has no reported clock to scale, so the result stays 0.
    EXPECT_EQ(cpu.current_max_clock_mhz, 0u);
    EXPECT_EQ(cpu.cores, 0u);
    EXPECT_EQ(cpu.logical, 0u);
}

TEST(CpuProfile, ClockFromProbeNeverBelowReported) {
    // 4700 * 112 / 100 = 5264. A percentage of 0 keeps the reported clock, and 90 would give 4230,
    // so the reported 4700 wins there too.
    EXPECT_EQ(current_max_clock(4700, 112), 5264u);
    EXPECT_EQ(current_max_clock(4700, 0), 4700u);
    EXPECT_EQ(current_max_clock(4700, 90), 4700u);
    CpuProfile cpu = build_cpu_profile(processor("AMD Ryzen 5 7600X 6-Core Processor", 4700), 100);
    // At 100 percent the clock stays 4700, and 4700 - 5300 = -600.
    EXPECT_EQ(cpu.boost_deficit_mhz, -600);
    EXPECT_EQ(cpu.cores, 8u);
    EXPECT_EQ(cpu.logical, 16u);
}

TEST(CpuProfile, StackedCacheLayoutsAndAdvice) {
    CpuProfile single = build_cpu_profile(processor("AMD Ryzen 7 9800X3D 8-Core Processor", 4700), 0);
    EXPECT_TRUE(single.is_x3d);
    EXPECT_EQ(single.x3d_chiplet_layout,
              "1 CCD / единый игровой чиплет: меньше рисков планировщика, фокус на охлаждении и памяти");
    // The size is asserted first because front() and back() on an empty vector are undefined.
    ASSERT_EQ(single.x3d_advice.size(), 4u);
    EXPECT_EQ(
        single.x3d_advice.front(),
        "Для однокристальных X3D главные риски проще: температура, EXPO/XMP, BIOS и стабильность Curve Optimizer.");
    EXPECT_EQ(
        single.x3d_advice.back(),
        "Память: цель " + std::string("DDR5-6000") +
            " в dual-channel. V-Cache сглаживает задержки, но single-channel и выключенный EXPO/XMP все равно дают фризы.");

    CpuProfile dual = build_cpu_profile(processor("AMD Ryzen 9 7950X3D 16-Core Processor", 4200), 0);
    EXPECT_EQ(dual.x3d_chiplet_layout,
              "2 CCD: один чиплет с 3D V-Cache для игр, второй с более высокой частотой для рабочих задач");
    // Two chiplets bring one more piece of advice than the four for a single one.
    EXPECT_EQ(dual.x3d_advice.size(), 5u);

    CpuProfile zen3 = build_cpu_profile(processor("AMD Ryzen 7 5700X3D 8-Core Processor", 3000), 0);
    EXPECT_EQ(zen3.architecture, "Zen 3");
    // The architecture text here is plain "Zen 3" with no mention of the cache, so the flag cannot
    // be derived from that text.
    EXPECT_TRUE(zen3.is_x3d);
    ASSERT_EQ(zen3.x3d_advice.size(), 4u);
    // The memory target is built from the model's own generation and speed, so this older model
    // must name DDR4-3600 and not DDR5-6000.
    EXPECT_NE(zen3.x3d_advice.back().find("DDR4-3600"), std::string::npos);
}

TEST(CpuNames, ShortNameAndDualCcd) {
    EXPECT_EQ(short_cpu_name("AMD Ryzen 5 7600X 6-Core Processor"), "Ryzen 5 7600X");
    EXPECT_EQ(short_cpu_name("13th Gen Intel(R) Core(TM) i7-13700K"), "13th Gen Core(TM) i7-13700K");
    EXPECT_EQ(short_cpu_name("AMD Ryzen 9 7950X3D 16-Core Processor"), "Ryzen 9 7950X3D");
    // The maker's name goes, but the "32-Core Processor" ending stays, unlike the 6-core and
    // 16-core endings above.
    EXPECT_EQ(short_cpu_name("AMD Ryzen Threadripper 3970X 32-Core Processor"),
              "Ryzen Threadripper 3970X 32-Core Processor");
    EXPECT_TRUE(is_dual_ccd_x3d("AMD Ryzen 9 9900X3D"));
    EXPECT_FALSE(is_dual_ccd_x3d("AMD Ryzen 7 7800X3D"));
}

TEST(BoostProbe, ThreadCountIsCappedAtFourAndTwoWhenUnknown) {
    EXPECT_EQ(load_thread_count(16), 4u);
    EXPECT_EQ(load_thread_count(2), 2u);
    EXPECT_EQ(load_thread_count(1), 1u);
    // 0 stands for an unknown count and gives 2 threads, not none, so there is still some load to
    // measure.
    EXPECT_EQ(load_thread_count(0), 2u);
}

TEST(BoostProbe, KeepsTheLargestOfFourSamples) {
    const std::string query =
        "SELECT PercentProcessorPerformance FROM Win32_PerfFormattedData_Counters_ProcessorInformation WHERE "
        "Name='_Total'";
    test::FakeWmi wmi;
    // Answers for the same query are used up in the order they are added: 104, a failure, 112,
    // then no rows. The percentage comes once as 64-bit and once as 32-bit, and both must be read.
    wmi.answer("ROOT\\CIMV2", query, {{{"PercentProcessorPerformance", std::uint64_t(104)}}});
    wmi.fail_query("ROOT\\CIMV2", query, "busy");
    wmi.answer("ROOT\\CIMV2", query, {{{"PercentProcessorPerformance", std::uint32_t(112)}}});
    wmi.answer("ROOT\\CIMV2", query, {});
    auto cimv2 = wmi.connect("ROOT\\CIMV2");
    // Short times keep the test quick; the scripted answers do not depend on real load.
    const BoostProbeTiming quick{std::chrono::milliseconds(20), std::chrono::milliseconds(1),
                                 std::chrono::milliseconds(1)};
    EXPECT_EQ(measure_boost_clock(*cimv2.connection, 8, quick), 112u);
    // The failed and the empty query each use up one of the four samples; they neither stop the
    // probe nor cause a repeat.
    EXPECT_EQ(wmi.runs("ROOT\\CIMV2", query), 4);

    test::FakeWmi silent;
    auto none = silent.open_namespace("ROOT\\CIMV2").connect("ROOT\\CIMV2");
    // With no answer at all the probe returns 0 rather than throwing, and current_max_clock then
    // keeps the reported clock.
    EXPECT_EQ(measure_boost_clock(*none.connection, 0, quick), 0u);
}

}  // namespace
}  // namespace vh::hardware
