// The Linux answers to the live queries, from small /proc and /sys trees.
#include <gtest/gtest.h>

#include "platform/linux/live_counters.hpp"
#include "platform/linux/wmi_queries.hpp"
#include "platform/wmi_live_queries.hpp"
#include "support/temp_dir.hpp"

namespace vh::platform::wmi {
namespace {

// Checks the Linux side of the live queries, first the text parsers alone and then the provider
// that answers queries from a file tree. The parsers turn kernel text into counters or rows, and
// bytes_per_second turns two counter readings into a rate. The provider test writes its files
// first, connects once and runs its queries on that connection. Rows are compared with their exact
// integer types, because consumers of the rows can tell a 32-bit value from a 64-bit one.
TEST(LiveCounters, DiskstatsCountsWholeDisksOnly) {
    const char* text =
        "   7       0 loop0 10 0 80 0 10 0 80 0 0 0 0\n"
        " 259       0 nvme0n1 100 0 1000 0 50 0 400 0 0 0 0 0 0 0 0 0 0\n"
        " 259       1 nvme0n1p1 100 0 1000 0 50 0 400 0 0 0 0\n"
        "   8       0 sda 1 0 24 0 2 0 16 0 0 0 0\n"
        "   8       1 short 1 2 3\n";
    // The partition line repeats the figures of its disk, so counting both would double the
    // traffic. The sums are 1000 + 24 sectors read and 400 + 16 written.
    DiskCounters c = parse_diskstats(text, [](std::string_view name) { return name == "nvme0n1" || name == "sda"; });
    EXPECT_EQ(c.sectors_read, 1024u);
    EXPECT_EQ(c.sectors_written, 416u);

    using namespace std::chrono;
    // A diskstats sector is 512 bytes whatever the drive uses: 2048 sectors are 1 MiB, and in half
    // a second that makes 2 MiB per second.
    EXPECT_EQ(bytes_per_second(0, 2048, milliseconds(500)), 2u << 20);
    EXPECT_EQ(bytes_per_second(100, 50, seconds(1)), 0u);  // a counter that fell (device removed)
    // No elapsed time gives a rate of 0 instead of a division by zero.
    EXPECT_EQ(bytes_per_second(0, 10, nanoseconds(0)), 0u);
}

TEST(LiveCounters, SwapsInMebibytes) {
    std::vector<Row> rows = parse_swaps(
        "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n"
        "/dev/nvme0n1p3                          partition\t8388604\t\t102400\t\t-2\n"
        "/swap\\040file                           file\t\t1048576\t\t0\t\t-3\n");
    // The header line yields no row, and the escaped space in the second path keeps it a single
    // field, so the size columns stay in place.
    ASSERT_EQ(rows.size(), 2u);
    // The kernel reports KiB and the division rounds down: 8388604 / 1024 is just under 8192.
    EXPECT_EQ(rows[0].at("AllocatedBaseSize"), Value(std::uint32_t(8191)));
    EXPECT_EQ(rows[0].at("CurrentUsage"), Value(std::uint32_t(100)));
    EXPECT_EQ(rows[1].at("AllocatedBaseSize"), Value(std::uint32_t(1024)));
    EXPECT_TRUE(parse_swaps("Filename Type Size Used Priority\n").empty());
}

TEST(LiveCounters, ProviderAnswersFromTheFixtureTree) {
    test::TempDir root;
    root.write("sys/class/drm/card1/device/gpu_busy_percent", "37\n");
    root.write("sys/class/drm/card1/device/mem_info_vram_used", "2147483648\n");
    root.write("sys/class/drm/card0/device/vendor", "0x8086\n");  // no counters
    // A connector directory also starts with card1 but is not a graphics card, so it must not add
    // a row.
    root.write("sys/class/drm/card1-DP-1/status", "connected\n");
    root.write("proc/swaps", "Filename Type Size Used Priority\n/dev/vda2 partition 2048 1024 -2\n");
    root.write("proc/diskstats", " 254 0 vda 1 0 2048 0 1 0 0 0 0 0 0\n");
    root.write("sys/block/vda/size", "1000\n");

    auto client = make_linux_wmi(root.str());
    Connect c = client->connect(live::kCimv2);
    ASSERT_TRUE(c.connection);

    QueryResult engines = c.connection->query(live::kGpuEngineQuery);
    ASSERT_TRUE(engines.ok());
    ASSERT_EQ(engines.rows.size(), 1u);
    // The card number appears in both the luid and the phys part. The name carries the engtype_3D
    // and phys markers found in Windows engine names, so one reader can handle both platforms.
    EXPECT_EQ(*engines.rows[0].at("Name").text(), "luid_0x00000000_0x1_phys_1_eng_0_engtype_3D");
    EXPECT_EQ(engines.rows[0].at("UtilizationPercentage"), Value(std::uint64_t(37)));

    QueryResult memory = c.connection->query(live::kGpuMemoryQuery);
    ASSERT_EQ(memory.rows.size(), 1u);
    EXPECT_EQ(memory.rows[0].at("DedicatedUsage"), Value(std::uint64_t(2147483648)));

    QueryResult pages = c.connection->query(live::kPageFileQuery);
    ASSERT_EQ(pages.rows.size(), 1u);
    EXPECT_EQ(pages.rows[0].at("CurrentUsage"), Value(std::uint32_t(1)));

    // Unchanged counters: no traffic, but a row all the same.
    QueryResult disk = c.connection->query(live::kLogicalDiskQuery);
    ASSERT_EQ(disk.rows.size(), 1u);
    EXPECT_EQ(disk.rows[0].at("DiskReadBytesPersec"), Value(std::uint64_t(0)));
}

}  // namespace
}  // namespace vh::platform::wmi
