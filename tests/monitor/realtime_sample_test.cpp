// One live sample from a fake sampler, fake management queries and a fake nvidia-smi.
#include <gtest/gtest.h>

#include "commands/monitor/live_readings.hpp"
#include "commands/monitor/realtime_sample.hpp"
#include "platform/wmi_live_queries.hpp"
#include "support/fake_sampler.hpp"
#include "support/fake_wmi.hpp"

namespace vh::monitor {
namespace {

namespace live = platform::wmi::live;
using platform::wmi::Array;
using platform::wmi::Row;
using std::string;

// Checks how one live sample is put together from a sampler, management queries and an nvidia-smi
// run, each of them faked. A test fills a Rig with figures and answers, calls sample, and reads
// the resulting RealtimeStats; the setup must come before that call. The fakes also record what
// was asked of them, so tests can check the order of the steps and that a source was left alone
// when an earlier one had answered. Many cases cover fallbacks: a missing, mistyped or implausible
// value must lead to the next source, or to null or 0.
const string kCim(live::kCimv2);
const string kWmi(live::kWmiNamespace);
const string kOhm(live::kHardwareMonitorNamespace);

// Holds the fakes for a single sample. The tests build a new one per case, so recorded calls and
// canned answers do not carry over.
struct Rig {
    test::FakeSampler sampler;
    test::FakeWmi wmi;
    platform::ProcessOutput nvidia;  // not started unless a test says so
    std::vector<std::vector<std::string>> runs;
    std::vector<std::string> steps;

    RealtimeStats sample() {
        SampleSources sources{
            sampler,
            wmi,
            [this](const std::vector<std::string>& argv) {
                // The arguments are kept so that a test can check both the command line and the
                // number of runs.
                runs.push_back(argv);
                return nvidia;
            },
            [this](std::chrono::milliseconds pause) {
                // No time passes here. The pause goes into the sampler's own list of refreshes,
                // which puts sleeps and refreshes into one order that a test can compare.
                sampler.refreshes.push_back("sleep " + std::to_string(pause.count()));
            },
            [] { return std::uint64_t(1700000000123); },
        };
        return sample_realtime_stats(sources);
    }

    void nvidia_says(string out, int exit_code = 0) {
        // Marks the tool as launched, since output from a tool that did not start would not stand
        // for a real run.
        nvidia.started = true;
        nvidia.exit_code = exit_code;
        nvidia.out = std::move(out);
    }
};

TEST(RealtimeSample, SamplerFiguresAndFallbacks) {
    Rig rig;
    rig.sampler.load_percent = 37.5f;
    rig.sampler.processors = {{"cpu", 3000}, {"cpu", 4650}};
    rig.sampler.memory_figures.total_bytes = 16ull << 30;
    rig.sampler.memory_figures.available_bytes = 12ull << 30;
    RealtimeStats s = rig.sample();

    // Processor load is measured between two readings, so the pause must lie between the two
    // processor refreshes. Memory is a momentary figure and needs one.
    EXPECT_EQ(rig.sampler.refreshes, (std::vector<std::string>{"processor", "memory", "sleep 100", "processor"}));
    EXPECT_FLOAT_EQ(s.cpu_usage_percent, 37.5f);
    EXPECT_EQ(s.cpu_freq_mhz, 4650u);  // no management answers: the sampler's highest clock
    EXPECT_EQ(s.ram_total_mb, 16384u);
    EXPECT_EQ(s.ram_used_mb, 4096u);
    EXPECT_FLOAT_EQ(s.ram_usage_percent, 25.0f);
    // Pins key order, number format and the two ways of showing absence: graphics and temperatures
    // become null, while disk rates and page file sizes become 0.
    EXPECT_EQ(json::to_text(s),
              R"({"cpu_usage_percent":37.5,"cpu_freq_mhz":4650,"cpu_temp_celsius":null,"ram_used_mb":4096,)"
              R"("ram_total_mb":16384,"ram_usage_percent":25.0,"gpu_usage_percent":null,"gpu_temp_celsius":null,)"
              R"("gpu_vram_used_mb":null,"gpu_vram_total_mb":null,"disk_read_mbps":0.0,"disk_write_mbps":0.0,)"
              R"("nvme_temp_celsius":null,"pagefile_used_mb":0,"pagefile_total_mb":0,"timestamp_ms":1700000000123})");
    // The tool is launched once per sample, even when it fails to start.
    ASSERT_EQ(rig.runs.size(), 1u);
    EXPECT_EQ(rig.runs[0], nvidia_smi_arguments());

    Rig tiny;
    // 1000 bytes are less than one mebibyte. The share must come out as 0 and not as the result of
    // dividing by zero, and with no processors the clock is 0 too.
    tiny.sampler.memory_figures.total_bytes = 1000;
    RealtimeStats small = tiny.sample();
    EXPECT_EQ(small.cpu_freq_mhz, 0u);
    EXPECT_EQ(small.ram_usage_percent, 0.0f);
}

// The effective clock is the maximum clock scaled by the performance percentage and rounded down.
TEST(RealtimeSample, EffectiveClock) {
    struct Case {
        std::vector<Row> processor;
        std::vector<Row> performance;
        std::uint64_t mhz;
    };
    // 3333 * 33 / 100 is 1099.89 and gives 1099. A percentage of 0 yields the plain maximum, 3600.
    // The maximum must be a 32-bit unsigned value, while the percentage may be unsigned with 32 or
    // 64 bits; another type, a missing property or a missing row leads to the fallback.
    const Case cases[] = {
        {{{{"MaxClockSpeed", std::uint32_t(3600)}}}, {{{"PercentProcessorPerformance", std::uint64_t(0)}}}, 3600},
        {{{{"MaxClockSpeed", std::uint32_t(3600)}}}, {{{"PercentProcessorPerformance", std::uint32_t(125)}}}, 4500},
        {{{{"MaxClockSpeed", std::uint32_t(3333)}}}, {{{"PercentProcessorPerformance", std::uint64_t(33)}}}, 1099},
        {{{{"MaxClockSpeed", std::uint32_t(4700)}}}, {{{"PercentProcessorPerformance", std::uint64_t(112)}}}, 5264},
        // Fallbacks to the sampler's 4000.
        {{{{"MaxClockSpeed", std::uint64_t(3600)}}}, {{{"PercentProcessorPerformance", std::uint64_t(100)}}}, 4000},
        {{{}}, {{{"PercentProcessorPerformance", std::uint64_t(100)}}}, 4000},
        {{}, {{{"PercentProcessorPerformance", std::uint64_t(100)}}}, 4000},
        {{{{"MaxClockSpeed", std::uint32_t(3600)}}}, {{{"PercentProcessorPerformance", std::int32_t(100)}}}, 4000},
        {{{{"MaxClockSpeed", std::uint32_t(3600)}}}, {}, 4000},
    };
    for (const Case& c : cases) {
        Rig rig;
        // 4000 differs from the results of the computed cases, so it can only come from the
        // sampler.
        rig.sampler.processors = {{"cpu", 4000}};
        rig.wmi.answer(kCim, string(live::kMaxClockQuery), c.processor)
            .answer(kCim, string(live::kProcessorPerformanceQuery), c.performance);
        EXPECT_EQ(rig.sample().cpu_freq_mhz, c.mhz);
    }
}

TEST(RealtimeSample, NvidiaSmiFirstLineWinsOverManagementCounters) {
    Rig rig;
    // The second line stands for a second card, and the carriage return must not spoil the last
    // number of the first line.
    rig.nvidia_says("45, 61, 3120, 8192\r\n12, 40, 100, 4096\n");
    rig.wmi.answer(kCim, string(live::kGpuEngineQuery),
                   {{{"Name", "engtype_3D"}, {"UtilizationPercentage", std::uint64_t(5)}}});
    RealtimeStats s = rig.sample();
    EXPECT_EQ(s.gpu_usage_percent, 45.0f);
    EXPECT_EQ(s.gpu_temp_celsius, 61.0f);
    EXPECT_EQ(s.gpu_vram_used_mb, 3120u);
    EXPECT_EQ(s.gpu_vram_total_mb, 8192u);
    // The tool's answer suffices, so the engine query is not even sent.
    EXPECT_EQ(rig.wmi.runs(kCim, string(live::kGpuEngineQuery)), 0);

    struct Refused {
        const char* out;
        int exit_code;
    };
    // One bad field discards the whole line, including the good 45. The cases are a non-number, a
    // missing field, a fraction where memory needs an integer, a failing exit code and empty
    // output.
    for (const Refused& r :
         {Refused{"45, n/a, 3120, 8192\n", 0}, Refused{"45, 61, 3120\n", 0}, Refused{"45, 61, 3120.5, 8192\n", 0},
          Refused{"45, 61, 3120, 8192\n", 9}, Refused{"", 0}}) {
        Rig other;
        other.nvidia_says(r.out, r.exit_code);
        other.wmi.answer(kCim, string(live::kGpuEngineQuery),
                         {{{"Name", "luid_0x1_phys_0_eng_0_engtype_3D"}, {"UtilizationPercentage", std::uint64_t(5)}}});
        RealtimeStats fallback = other.sample();
        EXPECT_EQ(fallback.gpu_usage_percent, 5.0f) << r.out;
        EXPECT_FALSE(fallback.gpu_temp_celsius) << r.out;
    }
    // Plus signs, a fractional load and additional fields are accepted.
    EXPECT_TRUE(parse_nvidia_smi("+45.5, +61, +3120, +8192, extra"));

    // A run that hung and was killed counts as failed.
    Rig hung;
    hung.nvidia_says("45, 61, 3120, 8192\n");
    hung.nvidia.timed_out = true;
    EXPECT_FALSE(hung.sample().gpu_temp_celsius);
}

TEST(RealtimeSample, GraphicsCounters) {
    struct Case {
        std::vector<Row> engines;
        std::optional<float> usage;
    };
    // Loads of 3D engines are added per phys number, and the busiest sum wins. On one adapter 60 +
    // 70 is capped at 100; on two adapters the result is 70. Other engine types and rows without a
    // percentage contribute nothing. The marker is matched without regard to case, and a name with
    // no number after phys counts as phys_0, hence 20 + 30.
    const Case cases[] = {
        {{{{"Name", "pid_1_luid_0x0_phys_0_eng_0_engtype_3D"}, {"UtilizationPercentage", std::uint64_t(60)}},
          {{"Name", "pid_2_luid_0x0_phys_0_eng_1_engtype_3D"}, {"UtilizationPercentage", std::uint32_t(70)}}},
         100.0f},
        {{{{"Name", "pid_1_luid_0x0_phys_0_eng_0_engtype_3D"}, {"UtilizationPercentage", std::uint64_t(60)}},
          {{"Name", "pid_2_luid_0x0_phys_1_eng_0_engtype_3D"}, {"UtilizationPercentage", std::uint64_t(70)}}},
         70.0f},
        {{{{"Name", "engtype_VideoDecode"}, {"UtilizationPercentage", std::uint64_t(60)}}}, std::nullopt},
        {{{{"Name", "engtype_3D_phys"}, {"UtilizationPercentage", std::uint64_t(20)}},  // key phys_0
          {{"Name", "x_phys_0_engtype_3d"}, {"UtilizationPercentage", std::uint64_t(30)}}},
         50.0f},
        {{{{"Name", "engtype_3D"}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.wmi.answer(kCim, string(live::kGpuEngineQuery), c.engines);
        EXPECT_EQ(rig.sample().gpu_usage_percent, c.usage);
    }

    Rig memory;
    memory.wmi
        .answer(kCim, string(live::kGpuMemoryQuery),
                {{{"DedicatedUsage", std::uint64_t(0)}}, {{"DedicatedUsage", std::uint64_t(3ull << 30)}}})
        .answer(kCim, string(live::kVideoControllerQuery),
                {{{"Name", "Virtual"}, {"AdapterRAM", std::uint64_t(16ull << 30)}},
                 {{"Name", "NVIDIA GeForce RTX 5070"}},
                 {{"Name", "NVIDIA GeForce RTX 5070"}, {"AdapterRAM", std::uint32_t(4293918720u)}}});
    RealtimeStats s = memory.sample();
    EXPECT_EQ(s.gpu_vram_used_mb, 3072u);
    // The NVIDIA row is preferred over the larger virtual adapter listed first, and its twin
    // without AdapterRAM is skipped. 4293918720 bytes are exactly 4095 MiB.
    EXPECT_EQ(s.gpu_vram_total_mb, 4095u);

    Rig zero;
    zero.wmi.answer(kCim, string(live::kGpuMemoryQuery), {{{"DedicatedUsage", std::uint64_t(0)}}})
        .answer(kCim, string(live::kVideoControllerQuery),
                {{{"Name", "Other"}, {"AdapterRAM", std::uint64_t(1ull << 30)}}});
    s = zero.sample();
    // Zero dedicated usage is taken as no reading, so the field is empty.
    EXPECT_FALSE(s.gpu_vram_used_mb);
    // With no NVIDIA adapter in the list, another one supplies the total.
    EXPECT_EQ(s.gpu_vram_total_mb, 1024u);
}

TEST(RealtimeSample, DiskAndPageFile) {
    Rig rig;
    rig.wmi
        .answer(kCim, string(live::kLogicalDiskQuery),
                {{{"Name", "_Total"}, {"DiskReadBytesPersec", std::uint64_t(3 << 20)}, {"DiskWriteBytesPersec", "x"}}})
        .answer(kCim, string(live::kPageFileQuery),
                {{{"AllocatedBaseSize", std::uint32_t(4096)}, {"CurrentUsage", std::uint32_t(100)}},
                 {{"AllocatedBaseSize", std::uint32_t(1024)}}});
    RealtimeStats s = rig.sample();
    // The query answers in bytes per second: 3 << 20 becomes 3.
    EXPECT_FLOAT_EQ(s.disk_read_mbps, 3.0f);
    // A text where a number belongs counts as 0 and does not disturb the read rate from the same
    // row.
    EXPECT_FLOAT_EQ(s.disk_write_mbps, 0.0f);
    // Page files are added up, 4096 + 1024. The second row has no CurrentUsage and adds nothing to
    // the 100 in use.
    EXPECT_EQ(s.pagefile_total_mb, 5120u);
    EXPECT_EQ(s.pagefile_used_mb, 100u);
}

// The elements must be 8-bit values, as in a raw SMART block, so they are added one at a time with
// that type.
Array bytes(std::vector<std::uint8_t> values) {
    Array out;
    for (std::uint8_t b : values) out.emplace_back(b);
    return out;
}

TEST(RealtimeSample, DriveTemperature) {
    // Header, attribute 194 with raw byte 0, attribute 190 with raw byte 38.
    std::vector<std::uint8_t> smart = {1, 0,   194, 0, 0,   100, 100, 0, 0, 0, 0, 0, 0,
                                       0, 190, 0,   0, 100, 100, 38,  0, 0, 0, 0, 0, 0};
    Rig rig;
    // The first two rows are passed over, one for its type and one for being too short to hold an
    // attribute entry. The third has a 2-byte header and 12-byte entries, with the temperature at
    // offset 5 of an entry.
    rig.wmi.answer(kWmi, string(live::kSmartQuery),
                   {{{"VendorSpecific", "not an array"}},
                    {{"VendorSpecific", bytes({194, 0, 40})}},
                    {{"VendorSpecific", bytes(smart)}}});
    // Attribute 194 reads 0, which is not accepted as a temperature, so 190 supplies the 38.
    EXPECT_EQ(rig.sample().nvme_temp_celsius, 38.0f);
    // The hardware monitor namespace is contacted only after SMART gave nothing usable.
    EXPECT_EQ(rig.wmi.connections(kOhm), 0);

    struct Case {
        std::vector<Row> sensors;
        std::optional<float> temp;
    };
    // The first sensor has an unrelated name, the next two hold 120 and 0, which are out of range,
    // and the HDD row, whose value is a double, is passed over too. That leaves 44.5. With no
    // sensors the result is empty.
    const Case cases[] = {
        {{{{"Name", "CPU Core"}, {"Value", 50.0f}},
          {{"Name", "Samsung NVMe"}, {"Value", 120.0f}},
          {{"Name", "SSD"}, {"Value", 0.0f}},
          {{"Name", "HDD"}, {"Value", 41.0}},
          {{"Name", "My SSD"}, {"Value", 44.5f}}},
         44.5f},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        Rig hot;
        std::vector<std::uint8_t> too_hot = smart;
        // Index 19 is the temperature byte of attribute 190: header 2, one entry of 12, then
        // offset 5. With 120 there, neither attribute is usable.
        too_hot[19] = 120;
        hot.wmi.answer(kWmi, string(live::kSmartQuery), {{{"VendorSpecific", bytes(too_hot)}}})
            .answer(kOhm, string(live::kDriveSensorQuery), c.sensors);
        EXPECT_EQ(hot.sample().nvme_temp_celsius, c.temp);
    }
}

}  // namespace
}  // namespace vh::monitor
