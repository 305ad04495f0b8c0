/*
 * Checks the system summary and the sources it falls back on. Processor and graphics data come
 * from WMI, with the sampler standing in for unusable processor figures, while memory figures come
 * from the sampler. The version text is built from registry values, which on Linux can be supplied
 * by a fallback made from os-release and the kernel release. A fixture joins fake sources to an
 * emulated registry in a temporary directory, and each test spoils or fills one source before
 * collecting.
 */
#include <gtest/gtest.h>

#include "commands/system/system_info.hpp"
#include "platform/linux/os_release.hpp"
#include "platform/linux/registry_store.hpp"
#include "support/fake_sampler.hpp"
#include "support/fake_wmi.hpp"
#include "support/temp_dir.hpp"

namespace vh::system_info {
namespace {

using platform::wmi::Row;
namespace registry = platform::registry;

const std::string kCimv2 = "ROOT\\CIMV2";
const std::string kProcessors =
    "SELECT Name, NumberOfCores, NumberOfLogicalProcessors, MaxClockSpeed FROM Win32_Processor";
const std::string kVideo = "SELECT Name, AdapterRAM, DriverVersion FROM Win32_VideoController";
const std::string kCurrentVersion = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

// Members are destroyed in reverse order, so the store goes before the directory that holds its
// file. Keep dir first and store last.
struct Fixture {
    test::TempDir dir;
    test::FakeSampler sampler;
    test::FakeWmi wmi;
    std::unique_ptr<registry::Registry> store;

    explicit Fixture(registry::Fallback fallback = {}) {
        const std::string path = (dir.path() / "registry.json").string();
        // The lambda captures path by value because the store may call it after the constructor,
        // when the local string is gone.
        store = registry::make_emulated_registry(
            [path] {
                return registry::StoreLocation{{}, path};
            },
            std::move(fallback));
        // Two sampler entries stand for two logical processors; the core count is the separate 6
        // passed in collect.
        sampler.processors = {{"Sampler CPU", 3600}, {"Sampler CPU", 3600}};
        sampler.memory_figures.total_bytes = 17179869184;
        // One byte short of 8 GiB, so the expected 8191 MB shows that sizes are rounded down and
        // not to the nearest megabyte.
        sampler.memory_figures.available_bytes = 8589934591;
    }
    SystemInfo collect() { return collect_system_info({sampler, 6, wmi, *store, "Debian GNU/Linux"}); }
    // Writes the chosen values into the store; an argument left empty leaves that value unwritten,
    // so a fallback can still answer for it.
    void version(std::optional<std::string> build, std::optional<std::uint32_t> major) {
        registry::Opened key = store->create(registry::Hive::local_machine, kCurrentVersion);
        if (build) key.key->write_text("CurrentBuildNumber", *build);
        if (major) key.key->write_dword("CurrentMajorVersionNumber", *major);
    }
};

TEST(SystemInfo, FallsBackToTheSamplerWithoutManagementQueries) {
    Fixture f;
    f.wmi.fail_connect(kCimv2, "unavailable");
    SystemInfo info = f.collect();
    // With the namespace unreachable, graphics data becomes a single placeholder entry. The
    // registry is empty as well, so the major number reads as 0 and the build as empty text,
    // giving "0 ()".
    EXPECT_EQ(json::to_text(info),
              "{\"cpu\":{\"brand\":\"Sampler CPU\",\"cores\":6,\"logical_processors\":2,\"frequency_mhz\":3600},"
              "\"gpus\":[{\"model\":\"GPU info unavailable\",\"vram_mb\":null,\"driver_version\":null}],"
              "\"ram\":{\"total_mb\":16384,\"available_mb\":8191},"
              "\"os\":{\"name\":\"Debian GNU/Linux\",\"version\":\"0 ()\",\"arch\":\"x86_64\"}}");

    // Here the queries succeed but return no rows, and the sampler knows no processor either, so
    // the brand ends at its last default. The graphics list stays empty, because the placeholder
    // is kept for failures.
    Fixture empty;
    empty.sampler.processors.clear();
    empty.wmi.answer(kCimv2, kProcessors, {});
    empty.wmi.answer(kCimv2, kVideo, {});
    SystemInfo none = empty.collect();
    EXPECT_EQ(none.cpu.brand, "Unknown");
    EXPECT_EQ(none.cpu.frequency_mhz, 0u);
    EXPECT_TRUE(none.gpus.empty());  // a query that answers no rows
}

// The rows are combined into one processor: cores add up to 8 + 8 = 16, the blank name is skipped
// in favour of the trimmed second one, and the frequency is 3100 rather than the first row's 2900.
TEST(SystemInfo, ProcessorRowsSumOverSockets) {
    Fixture f;
    f.wmi.answer(kCimv2, kProcessors,
                 {{{"Name", "   "},
                   {"NumberOfCores", std::uint32_t(8)},
                   {"NumberOfLogicalProcessors", std::int32_t(16)},
                   {"MaxClockSpeed", std::uint32_t(2900)}},
                  {{"Name", "  Intel(R) Xeon(R) Gold 6226R  "},
                   {"NumberOfCores", std::uint32_t(8)},
                   {"NumberOfLogicalProcessors", std::int64_t(-1)},
                   {"MaxClockSpeed", std::uint64_t(3100)}}});
    f.wmi.answer(kCimv2, kVideo, {});
    CpuInfo cpu = f.collect().cpu;
    EXPECT_EQ(cpu.brand, "Intel(R) Xeon(R) Gold 6226R");
    EXPECT_EQ(cpu.cores, 16u);
    // Only the first row counts, since the second reports -1 and negative figures are left out of
    // the sum.
    EXPECT_EQ(cpu.logical_processors, 16u);
    EXPECT_EQ(cpu.frequency_mhz, 3100u);

    // A number as the name and text as the core count are both of the wrong type, so nothing in
    // this row is usable and each figure is taken from the sampler.
    Fixture unusable;
    unusable.wmi.answer(kCimv2, kProcessors, {{{"Name", std::uint32_t(1)}, {"NumberOfCores", "8"}}});
    CpuInfo fallback = unusable.collect().cpu;
    EXPECT_EQ(fallback.brand, "Sampler CPU");
    EXPECT_EQ(fallback.cores, 6u);
    EXPECT_EQ(fallback.logical_processors, 2u);
    EXPECT_EQ(fallback.frequency_mhz, 3600u);
}

TEST(SystemInfo, VideoControllers) {
    Fixture f;
    f.wmi.answer(kCimv2, kVideo,
                 {{{"Name", " NVIDIA GeForce RTX 3060 "},
                   {"AdapterRAM", std::uint32_t(4293918720u)},
                   {"DriverVersion", "550.54.14"}},
                  {{"Name", std::uint32_t(0)}, {"AdapterRAM", std::int32_t(1)}}});
    std::vector<GpuInfo> gpus = f.collect().gpus;
    ASSERT_EQ(gpus.size(), 2u);
    // The name keeps its blanks here, unlike the processor brand. 4293918720 bytes are reported as
    // 4095 MB, whereas the hardware analysis treats the same figure as unknown.
    EXPECT_EQ(json::to_text(gpus[0]),
              "{\"model\":\" NVIDIA GeForce RTX 3060 \",\"vram_mb\":4095,\"driver_version\":\"550.54.14\"}");
    EXPECT_EQ(json::to_text(gpus[1]), "{\"model\":\"Unknown GPU\",\"vram_mb\":null,\"driver_version\":null}");

    // A refused query leads to the same placeholder as a failed connection.
    Fixture failing;
    failing.wmi.fail_query(kCimv2, kVideo, "refused");
    EXPECT_EQ(failing.collect().gpus.at(0).model, "GPU info unavailable");
}

TEST(SystemInfo, VersionFromBuildAndMajorNumber) {
    struct Case {
        std::optional<std::string> build;
        std::optional<std::uint32_t> major;
        const char* text;
    };
    // A build of 22000 or more means version 11, even with a major number of 10; otherwise the
    // major number is used. The build is quoted as it was stored, so a leading plus is accepted
    // and kept. Text that is no number, or one too large for 32 bits such as 99999999999, cannot
    // pass the build check and leaves the decision to the major number.
    const Case cases[] = {
        {"22000", 10, "11 (22000)"},
        {"21999", 10, "10 (21999)"},
        {"+22631", std::nullopt, "11 (+22631)"},
        {std::nullopt, 10, "10 ()"},
        {"6.1.0-18-amd64", 12, "12 (6.1.0-18-amd64)"},
        {"99999999999", 6, "6 (99999999999)"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.version(c.build, c.major);
        EXPECT_EQ(windows_version_text(*f.store), c.text);
    }
}

TEST(OsRegistryFallback, CurrentVersionFromOsReleaseAndKernel) {
    // The input mixes both quote styles with a comment and a line without an equals sign; neither
    // of those two may disturb the other fields.
    auto fields = platform::os_release::parse(
        "# comment\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nPRETTY_NAME='Debian 12'\nID=debian\nBROKEN\n");
    EXPECT_EQ(fields["NAME"], "Debian GNU/Linux");
    EXPECT_EQ(fields["PRETTY_NAME"], "Debian 12");
    EXPECT_EQ(platform::os_release::parse("NAME=\"A \\\"B\\\"\"")["NAME"], "A \"B\"");

    auto key = registry::current_version_key(fields, std::string("6.1.0-18-amd64"));
    ASSERT_TRUE(key);
    // The order of the values is compared too. The kernel release fills both build values, and a
    // VERSION_ID without a dot gives minor number 0.
    EXPECT_EQ(key->values, (std::vector<registry::NamedValue>{
                               {"ProductName", registry::Value::text("Debian 12")},
                               {"CurrentBuildNumber", registry::Value::text("6.1.0-18-amd64")},
                               {"CurrentBuild", registry::Value::text("6.1.0-18-amd64")},
                               {"CurrentMajorVersionNumber", registry::Value::dword(12)},
                               {"CurrentMinorVersionNumber", registry::Value::dword(0)},
                           }));
    auto ubuntu = registry::current_version_key({{"VERSION_ID", "22.04"}}, std::nullopt);
    // "22.04" is split at the dot and "04" read as a decimal number, giving 4. The minor number is
    // the last value in the key.
    EXPECT_EQ(ubuntu->values.back(), (registry::NamedValue{"CurrentMinorVersionNumber", registry::Value::dword(4)}));
    // With no number in VERSION_ID and no kernel release there is no key at all, rather than one
    // with empty values.
    EXPECT_FALSE(registry::current_version_key({{"VERSION_ID", "rolling"}}, std::nullopt));

    // Through the registry: the fallback answers, values the store holds win.
    Fixture f([&](registry::Hive hive, std::string_view path) -> std::optional<registry::FallbackKey> {
        if (hive != registry::Hive::local_machine || !registry::same_name(path, kCurrentVersion)) return std::nullopt;
        return key;
    });
    EXPECT_EQ(windows_version_text(*f.store), "12 (6.1.0-18-amd64)");
    // Only the build is stored, which is enough for version 11, though the fallback still offers a
    // major number of 12.
    f.version("22631", std::nullopt);
    EXPECT_EQ(windows_version_text(*f.store), "11 (22631)");
}

}  // namespace
}  // namespace vh::system_info
