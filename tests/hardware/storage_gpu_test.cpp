/*
 * Checks how raw WMI rows become drive and graphics card records, by calling the reading functions
 * directly on hand-made rows with no connection involved. The drive tests cover the interface, the
 * health text, the sizes and the walk through SMART attribute records; the graphics tests cover
 * which adapter is picked and where its memory figure comes from. Rows with missing keys or odd
 * value types appear throughout, because the readers must fall back to a default for them.
 */
#include <gtest/gtest.h>

#include "commands/hardware/gpu_analysis.hpp"
#include "commands/hardware/storage_analysis.hpp"

namespace vh::hardware {
namespace {

using platform::wmi::Array;
using platform::wmi::Row;
using platform::wmi::Value;

TEST(DriveKind, RulesInOrder) {
    struct Case {
        const char* model;
        const char* type;
        const char* kind;
    };
    // Both names are given in lower case, the form the classifier is called with. The scsi type
    // gives NVMe even for a model such as wd10ezex, so the type is not simply overruled by the
    // name. An empty type can still be settled by the model, as for the barracuda; otherwise the
    // type is quoted inside the Unknown text.
    const Case cases[] = {
        {"samsung ssd 980 pro 1tb", "scsi", "NVMe PCIe"},
        {"kingston sa400s37480g", "ide", "HDD"},
        {"samsung ssd 870 evo", "ide", "SATA SSD"},
        {"wdc wd10ezex", "scsi", "NVMe PCIe"},
        {"st2000dm008 barracuda", "", "HDD"},
        {"generic flash disk", "usb", "Unknown (usb)"},
        {"generic flash disk", "", "Unknown ()"},
    };
    for (const Case& c : cases) EXPECT_EQ(classify_drive_interface(c.model, c.type), c.kind) << c.model;
}

TEST(DriveHealth, FromStatusText) {
    EXPECT_EQ(drive_health_text("OK"), "Good");
    // Surrounding blanks are trimmed before the text is matched, and the underscore spelling below
    // counts the same.
    EXPECT_EQ(drive_health_text("  Pred Fail "), "Critical");
    EXPECT_EQ(drive_health_text("Pred_Fail"), "Critical");
    EXPECT_EQ(drive_health_text("Degraded"), "Warning");
    EXPECT_EQ(drive_health_text("Error"), "Warning");
    // A status outside the recognised texts is Unknown, not a warning.
    EXPECT_EQ(drive_health_text("Stressed"), "Unknown");
}

// The rows differ in form: Size is a 64-bit number in one and decimal text in the other, and the
// second lacks Model and Status. The system drive flag follows row order alone.
TEST(DriveList, ReadsRowsAndFlagsTheFirst) {
    std::vector<StorageDevice> drives = read_storage({
        {{"Model", " Samsung SSD 980 PRO 1TB "},
         {"InterfaceType", "SCSI"},
         {"Size", std::uint64_t(1000204886016)},
         {"Status", "OK"}},
        {{"InterfaceType", "IDE"}, {"Size", "256060514304"}},
    });
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0].model, "Samsung SSD 980 PRO 1TB");
    EXPECT_EQ(drives[0].interface, "NVMe PCIe");
    // Sizes use decimal gigabytes, rounded down: 1000204886016 / 1000000000 gives 1000, where
    // binary units would give 931.
    EXPECT_EQ(drives[0].size_gb, 1000u);
    EXPECT_EQ(drives[0].health, "Good");
    EXPECT_TRUE(drives[0].is_system_drive);
    EXPECT_EQ(drives[1].model, "Unknown");
    EXPECT_EQ(drives[1].size_gb, 256u);
    EXPECT_EQ(drives[1].health, "Unknown");
    EXPECT_FALSE(drives[1].is_system_drive);
    EXPECT_FALSE(drives[1].temp_celsius);
}

// A SMART block: revision, then one 12-byte record per (id, raw) pair.
Value smart_block(std::vector<std::pair<std::uint8_t, std::uint8_t>> records, std::size_t trailing = 0) {
    Array bytes{std::uint8_t(1), std::uint8_t(0)};
    for (auto [id, raw] : records) {
        // The raw value is byte 5 of the record, after the id, two flag bytes and two normalised
        // values; the resize pads the record to its full 12 bytes.
        Array record{id, std::uint8_t(0), std::uint8_t(0), std::uint8_t(100), std::uint8_t(100), raw};
        record.resize(12, std::uint8_t(0));
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    bytes.resize(bytes.size() + trailing, std::uint8_t(0));
    return bytes;
}

TEST(SmartTemperature, WalksAttributeRecords) {
    // Attribute 9 is not a temperature, and the 0 under 194 is no plausible reading, so the walk
    // goes on to attribute 190 and takes 41.
    EXPECT_EQ(smart_temperature({{{"VendorSpecific", smart_block({{9, 50}, {194, 0}, {190, 41}})}}}), 41.0f);
    // An implausible 200 does not end the search; the later record with the same id supplies 38.
    EXPECT_EQ(smart_temperature({{{"VendorSpecific", smart_block({{194, 200}, {194, 38}})}}}), 38.0f);
    EXPECT_FALSE(smart_temperature({{{"VendorSpecific", smart_block({{194, 120}})}}}));

    // 13 bytes: too short, even though it starts with a temperature record.
    Array short_block = smart_block({{194, 40}}).array()[0];
    short_block.resize(13);
    // Non-byte elements are left out before the walk; a later row still counts.
    Array mixed = *smart_block({{194, 44}}).array();
    // The 16-bit element sits ahead of the record. If it were counted as a byte, the id would move
    // from index 2 to 3 and the record would be misread.
    mixed.insert(mixed.begin() + 1, std::uint16_t(7));
    EXPECT_EQ(
        smart_temperature(
            {{{"VendorSpecific", short_block}}, {{"VendorSpecific", "not an array"}}, {}, {{"VendorSpecific", mixed}}}),
        44.0f);
    // A record cut by the end of the block is not read.
    Array cut = *smart_block({{9, 1}, {194, 40}}).array();
    cut.resize(cut.size() - 1);
    EXPECT_FALSE(smart_temperature({{{"VendorSpecific", cut}}}));
}

// Without a ram argument the AdapterRAM key is left out altogether, so the row has no such entry
// rather than a null one.
Row adapter(const char* name, std::optional<std::uint32_t> ram = std::nullopt) {
    Row row{{"Name", name}, {"DriverVersion", "31.0.15.3699"}};
    if (ram) row["AdapterRAM"] = *ram;
    return row;
}

TEST(GpuChoice, RankThenLastOfEqualRank) {
    auto gpu = pick_gpu({adapter("NVIDIA GeForce RTX 3060"), adapter("Intel(R) UHD Graphics 770")});
    ASSERT_TRUE(gpu);
    EXPECT_EQ(gpu->model, "NVIDIA GeForce RTX 3060");
    // The row carries no AdapterRAM, so the 12288 MB can only come from the model name.
    EXPECT_EQ(gpu->vram_mb, 12288u);
    EXPECT_EQ(gpu->vram_tier, "12+ ГБ");
    EXPECT_EQ(gpu->driver_version, "31.0.15.3699");

    // The basic display adapter is passed over completely: as the sole row it yields no card, the
    // same as an empty list.
    EXPECT_FALSE(pick_gpu({adapter("Microsoft Basic Display Adapter")}));
    EXPECT_FALSE(pick_gpu({}));
    EXPECT_EQ(pick_gpu({adapter("Matrox G200"), adapter("ASPEED Graphics Family")})->model, "ASPEED Graphics Family");
    EXPECT_EQ(gpu_rank(adapter("Intel(R) Arc(TM) A770 Graphics")), 0);
    EXPECT_EQ(gpu_rank(adapter("Intel(R) Xe")), 1);
    EXPECT_EQ(gpu_rank(adapter("AMD Radeon RX 6700")), 2);

    // A row without a name is still an adapter and gets placeholder texts, unlike the basic
    // display adapter above.
    auto unnamed = pick_gpu({Row{}});
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->model, "Unknown GPU");
    EXPECT_EQ(unnamed->driver_version, "");
}

TEST(GpuVram, ChainThenAdapterFigureThenTier) {
    struct Case {
        const char* name;
        std::optional<std::uint32_t> adapter_ram;
        std::uint64_t vram_mb;
        const char* tier;
        bool ok;
    };
    // Known model names decide the memory size, and the longer name has to win: a 4070 Ti SUPER
    // must give 16384, not the figure of a plain 4070. For other names AdapterRAM is divided by
    // 1048576. 4287627264 bytes give a usable 4089 MB, but 4293918720 bytes, 4095 MB, are taken as
    // a 32-bit field at its limit and so as unknown. Unknown memory counts as sufficient.
    const Case cases[] = {
        {"NVIDIA GeForce RTX 3080", std::nullopt, 10240, "12+ ГБ", true},
        {"AMD Radeon RX 6700", std::nullopt, 10240, "12+ ГБ", true},
        {"NVIDIA GeForce RTX 4070 Ti SUPER", std::nullopt, 16384, "12+ ГБ", true},
        {"Matrox G200", 2147483648u, 2048, "< 4 ГБ", false},
        {"Matrox G200", 4293918720u, 0, "Неизвестно", true},
        {"Matrox G200", 4287627264u, 4089, "< 4 ГБ", false},
        {"Matrox G200", std::nullopt, 0, "Неизвестно", true},
        {"NVIDIA GeForce RTX 4060", std::nullopt, 8192, "8 ГБ", true},
    };
    for (const Case& c : cases) {
        auto gpu = pick_gpu({adapter(c.name, c.adapter_ram)});
        ASSERT_TRUE(gpu);
        EXPECT_EQ(gpu->vram_mb, c.vram_mb) << c.name;
        EXPECT_EQ(gpu->vram_tier, c.tier) << c.name;
        EXPECT_EQ(gpu->vram_ok_for_cs2, c.ok) << c.name;
    }
    EXPECT_EQ(vram_tier_for(4096).tier, "4–6 ГБ");
    // 7167 is one below 7 * 1024, so a card just short of 7 GB still belongs to the 4–6 tier.
    EXPECT_EQ(vram_tier_for(7167).tier, "4–6 ГБ");
    EXPECT_EQ(vram_tier_for(4095).tier, "< 4 ГБ");
}

}  // namespace
}  // namespace vh::hardware
