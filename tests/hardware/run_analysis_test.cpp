/*
 * Runs the whole hardware analysis against scripted WMI answers and checks the assembled record,
 * the errors that end a run, and the record's JSON form. Each test fills a fake with rows or
 * failures keyed by namespace and query text, hands it to the analysis, and reads the returned
 * variant, which holds either the record or an error text. The query constants are those keys, so
 * they must equal the text the analysis sends; a query with no script comes back as a failure.
 */
#include <gtest/gtest.h>

#include "commands/hardware/run_hardware_analysis.hpp"
#include "support/fake_wmi.hpp"

namespace vh::hardware {
namespace {

using platform::wmi::Array;
using platform::wmi::Row;

const std::string kCimv2 = "ROOT\\CIMV2";
const std::string kProcessors =
    "SELECT Name, NumberOfCores, NumberOfLogicalProcessors, MaxClockSpeed FROM Win32_Processor";
const std::string kPerformance =
    "SELECT PercentProcessorPerformance FROM Win32_PerfFormattedData_Counters_ProcessorInformation WHERE Name='_Total'";
const std::string kMemory =
    "SELECT DeviceLocator, Capacity, Speed, ConfiguredClockSpeed, SMBIOSMemoryType, Manufacturer, PartNumber FROM "
    "Win32_PhysicalMemory";
const std::string kDrives = "SELECT Model, InterfaceType, Size, Status FROM Win32_DiskDrive";
const std::string kSmart = "SELECT VendorSpecific FROM MSStorageDriver_FailurePredictData";
const std::string kAdapters =
    "SELECT Name, AdapterRAM, DriverVersion FROM Win32_VideoController WHERE PNPDeviceID LIKE 'PCI%'";

// Every run in these tests takes this timing. AssemblesEveryStep counts the performance queries
// made under it, so a change here may change that count.
const BoostProbeTiming kQuick{std::chrono::milliseconds(5), std::chrono::milliseconds(0), std::chrono::milliseconds(0)};

// Builds the shortest block the temperature reader accepts: two leading bytes and one 12-byte
// attribute record, 14 bytes in all. The record's id, 194, stands at index 2, and its raw value
// five bytes further on, at index 7.
Array smart_with_temperature(std::uint8_t celsius) {
    Array block(2 + 12, std::uint8_t(0));
    block[2] = std::uint8_t(194);
    block[7] = celsius;
    return block;
}

// A desktop as the system reports it: two modules, an NVMe and a SATA drive, two adapters.
test::FakeWmi desktop() {
    test::FakeWmi wmi;
    wmi.answer(kCimv2, kProcessors,
               {{{"Name", "AMD Ryzen 5 7600X 6-Core Processor"},
                 {"NumberOfCores", std::uint32_t(6)},
                 {"NumberOfLogicalProcessors", std::uint32_t(12)},
                 {"MaxClockSpeed", std::uint32_t(4700)}}});
    // The percentage is relative to MaxClockSpeed and may exceed 100: 4700 * 112 / 100 gives the
    // 5264 MHz expected below.
    wmi.answer(kCimv2, kPerformance, {{{"PercentProcessorPerformance", std::uint64_t(112)}}});
    // Capacity is text here while the speeds are 32-bit numbers, so the reader has to accept a
    // decimal string. 17179869184 bytes are 16384 MB per module.
    Row module{{"DeviceLocator", "DIMM_A2"},
               {"Capacity", "17179869184"},
               {"Speed", std::uint32_t(6000)},
               {"ConfiguredClockSpeed", std::uint32_t(6000)},
               {"SMBIOSMemoryType", std::uint32_t(34)},
               {"Manufacturer", "Kingston"},
               {"PartNumber", "KF560C36-16"}};
    Row second = module;
    second["DeviceLocator"] = "DIMM_B2";
    wmi.answer(kCimv2, kMemory, {module, second});
    wmi.answer(kCimv2, kDrives,
               {{{"Model", "Samsung SSD 980 PRO 1TB"},
                 {"InterfaceType", "SCSI"},
                 {"Size", std::uint64_t(1000204886016)},
                 {"Status", "OK"}},
                {{"Model", "Samsung SSD 870 EVO 1TB"},
                 {"InterfaceType", "IDE"},
                 {"Size", std::uint64_t(1000204886016)},
                 {"Status", "OK"}}});
    // One SMART row stands against two drives, so only the first drive can receive a temperature.
    wmi.answer("root\\wmi", kSmart, {{{"VendorSpecific", smart_with_temperature(71)}}});
    // The first adapter has no DriverVersion key at all, which must not upset the choice. The
    // second reports 4293918720 bytes, or 4095 MB, close to the top of a 32-bit field.
    wmi.answer(kCimv2, kAdapters,
               {{{"Name", "AMD Radeon(TM) Graphics"}, {"AdapterRAM", std::uint32_t(536870912)}},
                {{"Name", "NVIDIA GeForce RTX 3060"},
                 {"AdapterRAM", std::uint32_t(4293918720u)},
                 {"DriverVersion", "32.0.15.6094"}}});
    return wmi;
}

// Runs the analysis for tests that expect it to succeed. ADD_FAILURE records the error text but
// does not stop the function; on an error the std::get that follows throws and so ends the test,
// after the text has been logged.
HardwareAnalysis analysed(test::FakeWmi& wmi) {
    auto result = run_hardware_analysis({wmi, 8, kQuick});
    if (auto* error = std::get_if<std::string>(&result)) ADD_FAILURE() << *error;
    return std::get<HardwareAnalysis>(result);
}

TEST(RunHardwareAnalysis, AssemblesEveryStep) {
    test::FakeWmi wmi = desktop();
    HardwareAnalysis a = analysed(wmi);
    EXPECT_EQ(a.cpu.current_max_clock_mhz, 5264u);
    // The deficit is measured clock minus expected boost, 5264 - 5300, so a processor that falls
    // short has a negative figure.
    EXPECT_EQ(a.cpu.boost_deficit_mhz, -36);
    EXPECT_EQ(wmi.runs(kCimv2, kPerformance), 4);
    EXPECT_EQ(a.ram.channel_mode, "Dual");
    // Two modules of 16384 MB each.
    EXPECT_EQ(a.ram.total_mb, 32768u);
    ASSERT_EQ(a.storage.size(), 2u);
    EXPECT_EQ(a.storage[0].temp_celsius, 71.0f);
    // The second drive has no SMART row, and its temperature stays empty instead of repeating the
    // first drive's.
    EXPECT_FALSE(a.storage[1].temp_celsius);
    ASSERT_TRUE(a.gpu);
    EXPECT_EQ(a.gpu->model, "NVIDIA GeForce RTX 3060");
    // The count also shows that a boost shortfall of 36 MHz raises no issue of its own.
    ASSERT_EQ(a.issues.size(), 1u);  // the drive at 71 °C
    EXPECT_EQ(a.issues[0].severity, Severity::warning);
    EXPECT_EQ(a.score, 90u);
    // All the CIMV2 queries, the four performance runs included, share a single connection.
    EXPECT_EQ(wmi.connections(kCimv2), 1);
}

// Each case breaks one step that the analysis cannot do without and expects the error text in
// place of a record. Errors from the connection or a query come through word for word; a processor
// query that succeeds with no rows gets a text of its own.
TEST(RunHardwareAnalysis, EndsOnProcessorAndMemoryFailures) {
    test::FakeWmi unreachable;
    unreachable.fail_connect(kCimv2, "connection refused");
    EXPECT_EQ(std::get<std::string>(run_hardware_analysis({unreachable, 8, kQuick})), "connection refused");

    test::FakeWmi no_processor;
    no_processor.answer(kCimv2, kProcessors, {});
    EXPECT_EQ(std::get<std::string>(run_hardware_analysis({no_processor, 8, kQuick})), "No CPU found");

    test::FakeWmi processor_fails;
    processor_fails.fail_query(kCimv2, kProcessors, "processor query refused");
    EXPECT_EQ(std::get<std::string>(run_hardware_analysis({processor_fails, 8, kQuick})), "processor query refused");

    // The performance query has no script here and so fails, yet the run goes on to memory and
    // reports the memory error. A failed boost measurement therefore does not end the analysis.
    test::FakeWmi memory_fails;
    memory_fails.answer(kCimv2, kProcessors, {{{"Name", "AMD Ryzen 5 7600X 6-Core Processor"}}});
    memory_fails.fail_query(kCimv2, kMemory, "memory query refused");
    EXPECT_EQ(std::get<std::string>(run_hardware_analysis({memory_fails, 8, kQuick})), "memory query refused");
}

// Only processor and memory are scripted, so the performance, drive and adapter queries fail. The
// memory answer has no rows, which counts as success, unlike the failed query in the test above.
TEST(RunHardwareAnalysis, OtherFailuresLeaveDefaults) {
    test::FakeWmi wmi;
    wmi.answer(kCimv2, kProcessors, {{{"Name", "AMD Ryzen 5 7600X 6-Core Processor"}}});
    wmi.answer(kCimv2, kMemory, {});
    HardwareAnalysis a = analysed(wmi);
    EXPECT_TRUE(a.storage.empty());
    EXPECT_FALSE(a.gpu);
    EXPECT_EQ(a.cpu.current_max_clock_mhz, 0u);
    EXPECT_EQ(json::to_text(a.storage), "[]");

    // No readable module: the system's total, the rest unknown.
    auto with_total = run_hardware_analysis({wmi, 8, kQuick, 24064});
    // The reference points into with_total, so that variant has to stay a named local for as long
    // as ram is used.
    const RamAnalysis& ram = std::get<HardwareAnalysis>(with_total).ram;
    EXPECT_EQ(ram.total_mb, 24064u);
    EXPECT_EQ(ram.channel_mode, "Unknown");
}

TEST(HardwareAnalysisRecord, WritesAndReadsBack) {
    test::FakeWmi wmi = desktop();
    HardwareAnalysis a = analysed(wmi);
    const std::string text = json::to_text(a);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // It fixes the order of the keys as well as their values.
    EXPECT_EQ(text.rfind("{\"cpu\":{\"model\":\"AMD Ryzen 5 7600X 6-Core Processor\",\"base_clock_mhz\":4700,"
                         "\"current_max_clock_mhz\":5264,\"expected_boost_mhz\":5300,\"boost_deficit_mhz\":-36,",
                         0),
              0u);
    // The closing brace in the pattern makes the latency the last member of its object. The figure
    // agrees with 36 cycles at 6000 MT/s: 36 * 2000 / 6000 = 12.0.
    EXPECT_NE(text.find("\"access_latency_ns\":12.0}"), std::string::npos);
    // Whole floats keep their decimal, and an empty temperature is written as null instead of
    // being dropped.
    EXPECT_NE(text.find("\"temp_celsius\":71.0,\"is_system_drive\":true"), std::string::npos);
    EXPECT_NE(text.find("\"temp_celsius\":null,\"is_system_drive\":false"), std::string::npos);

    // The comparison goes through the text, so it covers each member that is written without
    // needing the record types to be comparable.
    HardwareAnalysis back = json::read<HardwareAnalysis>(json::parse(text), {});
    EXPECT_EQ(json::to_text(back), text);
}

TEST(HardwareAnalysisRecord, ReaderRules) {
    test::FakeWmi wmi = desktop();
    HardwareAnalysis a = analysed(wmi);
    a.gpu.reset();
    json::Value value = json::parse(json::to_text(a));
    // This is a reference into value, so the edits below change the document that is read
    // afterwards. The erase needs the gpu key to be present, since erasing end() is undefined; it
    // relies on the writer emitting the key for an empty gpu too.
    auto& members = value.as_object();
    // A missing gpu key reads as absent; extra keys are ignored.
    members.erase(std::find_if(members.begin(), members.end(), [](const auto& m) { return m.first == "gpu"; }));
    members.emplace_back("added_by_the_page", json::Value(true));
    EXPECT_FALSE(json::read<HardwareAnalysis>(value, {}).gpu);

    // Returns the reader's error text, or an empty string when the text reads as an issue. Only
    // ReadError is caught; another exception would leave the lambda and fail the test.
    auto refusal = [](const std::string& text) {
        try {
            (void)json::read<HardwareIssue>(json::parse(text), {});
        } catch (const json::ReadError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal(R"({"severity":"ok","component":"cpu","title":"","description":"","fixes":[]})"), "");
    EXPECT_NE(refusal(R"({"severity":"error","component":"cpu","title":"","description":"","fixes":[]})")
                  .find("unknown variant `error`"),
              std::string::npos);
    // An issue may also be an array with its members by position: severity, component, title,
    // description, fixes. All five are needed, so the four-element array below is refused.
    EXPECT_EQ(refusal(R"(["info","cpu","t","d",["f"]])"), "");
    EXPECT_NE(refusal(R"(["info","cpu","t","d"])").find("invalid length 4"), std::string::npos);

    // A negative number read into an unsigned type has to throw; a plain conversion would wrap -36
    // to 4294967260.
    json::Value negative = json::parse(R"({"cores":-36})");
    EXPECT_THROW((void)json::read<std::uint32_t>(*negative.find("cores"), {}), json::ReadError);
}

}  // namespace
}  // namespace vh::hardware
