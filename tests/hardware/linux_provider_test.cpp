/*
 * Checks how files below a root directory become rows with the column names and value types of
 * WMI, from processor, memory and drives to display adapters. Tests use either the complete
 * desktop fixture or an empty temporary root with a file or two, so that fallbacks and missing
 * sources can be seen apart. The row functions and parsers are called directly first, and the last
 * test reaches the same data through a client, a namespace and a query text. Value types are part
 * of the comparison, which is why expected numbers carry explicit widths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "hardware/desktop_sysroot.hpp"
#include "platform/linux/hardware_rows.hpp"
#include "platform/linux/pci_names.hpp"
#include "platform/linux/smbios_memory.hpp"
#include "platform/linux/wmi_queries.hpp"

namespace vh::platform::wmi {
namespace {

using test::DesktopSysroot;

// Returns a pointer into the row, so it is valid just as long as that row. Null means the column
// is absent, which differs from a column holding an empty value; checks that dereference the
// result rely on the column being there.
const Value* column(const Row& row, const char* name) {
    auto it = row.find(name);
    return it == row.end() ? nullptr : &it->second;
}

TEST(LinuxHardwareRows, ProcessorPackageAndBusiestClock) {
    DesktopSysroot desktop;
    std::vector<Row> rows = processor_rows(desktop.root());
    // Four logical processors still make one row, since a row describes a processor package.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(*column(rows[0], "Name"), Value("AMD Ryzen 5 7600X 6-Core Processor"));
    EXPECT_EQ(*column(rows[0], "NumberOfCores"), Value(std::uint32_t(2)));
    EXPECT_EQ(*column(rows[0], "NumberOfLogicalProcessors"), Value(std::uint32_t(4)));
    EXPECT_EQ(*column(rows[0], "MaxClockSpeed"), Value(std::uint32_t(4700)));

    // 5264 MHz on one processor against 4700 nominal.
    std::vector<Row> performance = processor_performance_rows(desktop.root());
    ASSERT_EQ(performance.size(), 1u);
    // 5264 × 100 / 4700 = 112, so a figure above 100 means the processor runs over its nominal
    // clock.
    EXPECT_EQ(*column(performance[0], "PercentProcessorPerformance"), Value(std::uint64_t(112)));
}

TEST(LinuxHardwareRows, ProcessorWithoutFrequencyDriverUsesCpuinfo) {
    test::TempDir root;
    // Two processor entries and no frequency files: the clock comes from the text, and 2096.022 is
    // stored as the whole number 2096.
    root.write("proc/cpuinfo",
               "processor\t: 0\nmodel name\t: AMD EPYC\ncpu MHz\t\t: 2096.022\n\n"
               "processor\t: 1\nmodel name\t: AMD EPYC\ncpu MHz\t\t: 2096.022\n\n");
    std::vector<Row> rows = processor_rows(root.str());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(*column(rows[0], "MaxClockSpeed"), Value(std::uint32_t(2096)));
    EXPECT_FALSE(column(rows[0], "NumberOfCores"));  // no topology to count them from
    // There is no separate nominal clock to compare with here, so the performance comes out as
    // exactly 100 percent.
    EXPECT_EQ(*column(processor_performance_rows(root.str())[0], "PercentProcessorPerformance"),
              Value(std::uint64_t(100)));

    // With no source at all the answer is an empty list, not a row of blanks.
    test::TempDir empty;
    EXPECT_TRUE(processor_rows(empty.str()).empty());
    EXPECT_TRUE(processor_performance_rows(empty.str()).empty());
}

TEST(LinuxHardwareRows, MemoryDevicesFromFirmwareTable) {
    DesktopSysroot desktop;
    std::vector<Row> rows = memory_device_rows(desktop.root());
    ASSERT_EQ(rows.size(), 2u);  // the empty slot is not listed
    EXPECT_EQ(*column(rows[0], "DeviceLocator"), Value("DIMM_A2"));
    EXPECT_EQ(*column(rows[1], "DeviceLocator"), Value("DIMM_B2"));
    // The table gives 16384 MB and the row holds bytes: 16384 × 1048576 = 17179869184.
    EXPECT_EQ(*column(rows[0], "Capacity"), Value(std::uint64_t(17179869184)));
    EXPECT_EQ(*column(rows[0], "Speed"), Value(std::uint32_t(6000)));
    EXPECT_EQ(*column(rows[0], "ConfiguredClockSpeed"), Value(std::uint32_t(6000)));
    // The firmware's type byte is passed on as a number, 0x22 being 34, the SMBIOS code for DDR5.
    EXPECT_EQ(*column(rows[0], "SMBIOSMemoryType"), Value(std::uint32_t(34)));
    EXPECT_EQ(*column(rows[0], "Manufacturer"), Value("Kingston"));
    // The padding is kept on purpose at this level; trimming is left to the memory analysis.
    EXPECT_EQ(*column(rows[0], "PartNumber"), Value("KF560C36-16  "));

    test::TempDir unreadable;
    EXPECT_TRUE(memory_device_rows(unreadable.str()).empty());
}

TEST(LinuxHardwareRows, MemoryDevicesFromUdevWithoutTheTable) {
    test::TempDir root;
    // Device 0 is marked absent and must be skipped. Device 10 lies beyond the announced count of
    // 2, and its name begins like that of device 1, so a loose prefix match would mix up their
    // fields.
    root.write("run/udev/data/+dmi:id",
               "I:1234\nE:MEMORY_ARRAY_NUM_DEVICES=2\n"
               "E:MEMORY_DEVICE_0_PRESENT=0\nE:MEMORY_DEVICE_0_LOCATOR=DIMM_A1\n"
               "E:MEMORY_DEVICE_1_SIZE=17179869184\nE:MEMORY_DEVICE_1_LOCATOR=DIMM_A2\n"
               "E:MEMORY_DEVICE_1_TYPE=DDR4\nE:MEMORY_DEVICE_1_SPEED_MTS=3600\n"
               "E:MEMORY_DEVICE_1_CONFIGURED_SPEED_MTS=2133\nE:MEMORY_DEVICE_1_MANUFACTURER=G Skill\n"
               "E:MEMORY_DEVICE_1_PART_NUMBER=F4-3600C16-16GVKC\nE:MEMORY_DEVICE_10_SIZE=x\n");
    std::vector<Row> rows = memory_device_rows(root.str());
    ASSERT_EQ(rows.size(), 1u);
    // Comparing the whole row also catches extra columns. The text DDR4 has to arrive as code 26,
    // the same form the firmware table gives.
    EXPECT_EQ(rows[0], (Row{{"DeviceLocator", "DIMM_A2"},
                            {"Capacity", std::uint64_t(17179869184)},
                            {"Speed", std::uint32_t(3600)},
                            {"ConfiguredClockSpeed", std::uint32_t(2133)},
                            {"SMBIOSMemoryType", std::uint32_t(26)},
                            {"Manufacturer", "G Skill"},
                            {"PartNumber", "F4-3600C16-16GVKC"}}));
}

TEST(SmbiosMemory, SizesAndTruncation) {
    // The two structures cover both size encodings, as 65536 MB needs the extended field and 8192
    // MB doesn't. The second one ends in 23 bytes of strings, so taking 20 bytes off its end
    // further down leaves its fixed part whole but its strings unfinished, and it is dropped.
    std::string table = test::memory_device_structure({"DIMM 0", 65536, 0x22, 0xFFFF, 4800, "Micron", "X"}) +
                        test::memory_device_structure({"DIMM 1", 8192, 0x1A, 3200, 3200, "", ""});
    // The end structure is appended just for this call, which leaves the table itself ending in
    // the second memory device for the truncation check.
    std::vector<smbios::MemoryDevice> devices = smbios::parse_memory_devices(table + test::end_of_table_structure());
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].size_bytes, std::uint64_t(65536) << 20);  // extended size field
    EXPECT_EQ(devices[0].speed_mts, 0u);  // unknown, no extended field
    EXPECT_EQ(devices[1].size_bytes, std::uint64_t(8192) << 20);
    EXPECT_EQ(devices[1].manufacturer, "");
    EXPECT_EQ(devices[1].part_number, "");

    // A structure cut short, or a table without its strings' end, stops the walk safely.
    EXPECT_EQ(smbios::parse_memory_devices(table.substr(0, table.size() - 20)).size(), 1u);
    // Three bytes are fewer than the four of a structure header, so not even the length can be
    // relied on.
    EXPECT_TRUE(smbios::parse_memory_devices(std::string("\x11\x28\x00", 3)).empty());
    // The header is complete, but its stated length of 2 is less than the header itself. Following
    // it would land the walk inside the same structure.
    EXPECT_TRUE(smbios::parse_memory_devices(std::string("\x11\x02\x00\x00", 4)).empty());
}

TEST(LinuxHardwareRows, DrivesWithRootDiskFirst) {
    DesktopSysroot desktop;
    std::vector<Row> rows = disk_drive_rows(desktop.root());
    ASSERT_EQ(rows.size(), 2u);
    // The disk that holds the root comes first whatever its kind, here a SATA drive ahead of the
    // faster NVMe one. They are told apart by the interface text, IDE for the first and SCSI for
    // the second.
    EXPECT_EQ(*column(rows[0], "Model"), Value("Samsung SSD 870"));
    EXPECT_EQ(*column(rows[0], "InterfaceType"), Value("IDE"));
    EXPECT_EQ(*column(rows[0], "Size"), Value(std::uint64_t(1000204886016)));
    EXPECT_EQ(*column(rows[0], "Status"), Value("OK"));
    EXPECT_EQ(*column(rows[1], "Model"), Value("Samsung SSD 980 PRO 1TB"));
    EXPECT_EQ(*column(rows[1], "InterfaceType"), Value("SCSI"));

    std::vector<Row> smart = smart_rows(desktop.root());
    ASSERT_EQ(smart.size(), 2u);
    const Array& block = *column(smart[0], "VendorSpecific")->array();
    EXPECT_EQ(block.size(), 512u);
    // SMART attributes start after two bytes of version. The first one has its id at offset 2, 194
    // being the temperature, and its raw value from offset 7, here 38 degrees. Both drives are
    // given in this layout, so a reader needs just one decoder.
    EXPECT_EQ(block[2], Value(std::uint8_t(194)));
    EXPECT_EQ(block[7], Value(std::uint8_t(38)));
    EXPECT_EQ((*column(smart[1], "VendorSpecific")->array())[7], Value(std::uint8_t(45)));
}

TEST(LinuxHardwareRows, DriveStatusOkUnlessTheDeviceReportsAFault) {
    struct Case {
        std::optional<std::string> state;  // nullopt: the drive reports none
        const char* status;
    };
    // A state that is missing counts as healthy, since many drives don't give one. Resetting is
    // neither healthy nor dead and gets a status of its own.
    for (const Case& c : {Case{std::nullopt, "OK"}, Case{"live", "OK"}, Case{"running", "OK"}, Case{"dead", "Error"},
                          Case{"offline", "Error"}, Case{"resetting", "Degraded"}}) {
        DesktopSysroot desktop;
        const std::filesystem::path state = desktop.dir().path() / "sys/block/sda/device/state";
        // The fixture has its own state file, so the case without one is made by deleting it. The
        // newline mirrors how sysfs ends its values, and the reader has to strip it before
        // comparing.
        if (c.state) desktop.dir().write("sys/block/sda/device/state", *c.state + "\n");
        else std::filesystem::remove(state);
        std::vector<Row> rows = disk_drive_rows(desktop.root());
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(*column(rows[0], "Status"), Value(c.status)) << c.state.value_or("(none)");
    }
}

TEST(LinuxHardwareRows, DisplayAdaptersWithNames) {
    DesktopSysroot desktop;
    // The flag limits the list to PCI adapters. Without it a third one appears below, which has no
    // name to show.
    std::vector<Row> pci = video_controller_rows(desktop.root(), true);
    ASSERT_EQ(pci.size(), 2u);
    EXPECT_EQ(*column(pci[0], "Name"), Value("NVIDIA GeForce RTX 3060"));
    EXPECT_EQ(*column(pci[0], "DriverVersion"), Value("550.54.14"));
    // The memory size is left out when it can't be read, so that it isn't mistaken for zero.
    EXPECT_FALSE(column(pci[0], "AdapterRAM"));
    EXPECT_EQ(*column(pci[1], "Name"), Value("AMD Radeon RX 6700/6700 XT/6750 XT / 6800M/6850M XT"));
    // The column is 32 bits wide, so a card with 4 GiB or more is held at the largest value
    // instead of wrapping to a small one.
    EXPECT_EQ(*column(pci[1], "AdapterRAM"), Value(std::uint32_t(0xFFFFFFFF)));
    EXPECT_EQ(*column(pci[1], "DriverVersion"), Value("6.1.0-18-amd64"));

    std::vector<Row> all = video_controller_rows(desktop.root(), false);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_FALSE(column(all[2], "Name"));
}

TEST(PciNames, LooksUpWithinTheVendor) {
    // Device 73df is listed under both vendors. A search that ran on past the next vendor line, or
    // ignored vendors, would return the wrong card.
    const std::string db = "1002  AMD\n\t73df  Navi 22 [Radeon RX 6700]\n10de  NVIDIA Corporation\n\t73df  Other\n";
    EXPECT_EQ(pci::lookup(db, 0x10DE, 0x73DF)->device, "Other");
    EXPECT_FALSE(pci::lookup(db, 0x10DE, 0x2504));
    EXPECT_FALSE(pci::lookup(db, 0x8086, 0x73DF));
    // A bracketed part is the product name and replaces the chip name, with the vendor shortened.
    // Without brackets, as in the next check, the vendor and device texts are joined unchanged.
    EXPECT_EQ(pci::adapter_name(0x8086, {"Intel Corporation", "AlderLake-S GT1 [UHD Graphics 770]"}),
              "Intel UHD Graphics 770");
    EXPECT_EQ(pci::adapter_name(0x1A03, {"ASPEED Technology, Inc.", "ASPEED Graphics Family"}),
              "ASPEED Technology, Inc. ASPEED Graphics Family");
}

TEST(LinuxWmiQueries, AnswersByExactText) {
    DesktopSysroot desktop;
    auto client = make_linux_wmi(desktop.root());
    auto cimv2 = client->connect("ROOT\\CIMV2");
    QueryResult drives = cimv2.connection->query("SELECT Model, InterfaceType, Size, Status FROM Win32_DiskDrive");
    EXPECT_TRUE(drives.ok());
    EXPECT_EQ(drives.rows.size(), 2u);
    // Leaving out columns makes a different text, and it is refused: queries are matched as whole
    // strings and not parsed as SQL.
    EXPECT_FALSE(cimv2.connection->query("SELECT Model FROM Win32_DiskDrive").ok());
    // SMART data lives in the other namespace only.
    EXPECT_FALSE(cimv2.connection->query("SELECT VendorSpecific FROM MSStorageDriver_FailurePredictData").ok());
    QueryResult clock = cimv2.connection->query("SELECT MaxClockSpeed FROM Win32_Processor");
    // The row holds just the column asked for, although the processor row has several more.
    EXPECT_EQ(clock.rows, (std::vector<Row>{{{"MaxClockSpeed", std::uint32_t(4700)}}}));
    QueryResult adapters = cimv2.connection->query("SELECT Name, AdapterRAM FROM Win32_VideoController");
    // This query counts the adapter without a PCI identity too, hence three rows.
    ASSERT_EQ(adapters.rows.size(), 3u);
    EXPECT_EQ(adapters.rows[1], (Row{{"Name", "AMD Radeon RX 6700/6700 XT/6750 XT / 6800M/6850M XT"},
                                     {"AdapterRAM", std::uint32_t(0xFFFFFFFF)}}));
    auto wmi = client->connect("root\\WMI");
    EXPECT_EQ(wmi.connection->query("SELECT VendorSpecific FROM MSStorageDriver_FailurePredictData").rows.size(), 2u);
}

}  // namespace
}  // namespace vh::platform::wmi
