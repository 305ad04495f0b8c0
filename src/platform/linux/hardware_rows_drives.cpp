// Memory devices from the firmware table; disk drives and their temperature
// sensors from /sys/block.
#include "platform/linux/hardware_rows.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/files/files.hpp"
#include "platform/linux/smbios_memory.hpp"
#include "platform/linux/sysfs_read.hpp"
#include "platform/system_root.hpp"

namespace vh::platform::wmi {
namespace {

using namespace sysfs;

bool is_disk(const std::string& root, const std::string& name) {
    // Matched as name prefixes, so "dm-0" and "loop7" are both refused while "sda" passes.
    for (std::string_view virtual_prefix : {"loop", "ram", "zram", "dm-", "md", "nbd", "sr", "fd"})
        if (name.rfind(virtual_prefix, 0) == 0) return false;
    const std::string dir = under_root(root, "/sys/block/" + name);
    // Block devices with no hardware behind them have no device entry.
    if (!exists(dir + "/device")) return false;
    // An attribute that cannot be read is an empty optional, which is unequal to any text. A
    // missing "hidden" or "type" file therefore never excludes a drive.
    if (read_value(dir + "/hidden") == "1") return false;
    return read_value(dir + "/device/type") != "5";  // an optical drive
}

// The disk whose partition (or the disk itself) is mounted at "/".
std::optional<std::string> root_disk(const std::string& root, const std::vector<std::string>& disks) {
    std::optional<std::string> mountinfo = read_text_file(under_root(root, "/proc/self/mountinfo"));
    if (!mountinfo) return std::nullopt;
    std::string device_number, source;
    std::string_view text(*mountinfo);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        std::vector<std::string_view> fields;
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t next = std::min(line.find(' ', at), line.size());
            fields.push_back(line.substr(at, next - at));
            at = next + 1;
        }
        // Fields count from 0: 2 is the device number, 4 the mount point. "29 1 8:2 / / rw
        // shared:1 - ext4 /dev/sda2 rw" gives "8:2" and, two fields after the lone dash,
        // "/dev/sda2". The dash is searched for because the number of optional fields before it
        // varies. The loop runs on after a match, so the last mount at "/" decides.
        if (fields.size() < 5 || fields[4] != "/") continue;
        device_number = std::string(fields[2]);
        auto dash = std::find(fields.begin(), fields.end(), "-");
        if (dash != fields.end() && dash + 2 < fields.end()) source = std::string(dash[2]);
    }
    // Name and number are both compared because either may fail alone: btrfs, for one, shows a
    // device number that belongs to no disk, while its source still names the partition.
    const std::string source_name = source.rfind("/dev/", 0) == 0 ? source.substr(5) : "";
    for (const std::string& disk : disks) {
        const std::string dir = under_root(root, "/sys/block/" + disk);
        if (disk == source_name || read_value(dir + "/dev") == device_number) return disk;
        for (const std::string& part : entries(dir)) {
            // Partitions are subdirectories holding a "partition" file; this skips others such as
            // "queue".
            if (!exists(dir + "/" + part + "/partition")) continue;
            if (part == source_name || read_value(dir + "/" + part + "/dev") == device_number) return disk;
        }
    }
    // Reached, for example, when the root file system lies on a device-mapper volume, as those are
    // not among the disks.
    return std::nullopt;
}

// Shared by the drive rows and the SMART rows, so both go through the drives in the same order.
std::vector<std::string> disks_in_order(const std::string& root) {
    std::vector<std::string> disks;
    for (const std::string& name : entries(under_root(root, "/sys/block")))
        if (is_disk(root, name)) disks.push_back(name);
    // The stable partition moves only the system disk: sda, sdb, nvme0n1 with the root on nvme0n1
    // becomes nvme0n1, sda, sdb. With no root disk found the listing order stays.
    if (auto system = root_disk(root, disks))
        std::stable_partition(disks.begin(), disks.end(), [&](const auto& d) { return d == *system; });
    return disks;
}

Row disk_row(const std::string& root, const std::string& name) {
    const std::string dir = under_root(root, "/sys/block/" + name);
    Row row;
    const std::optional<std::string> vendor = read_value(dir + "/device/vendor");
    // libata shows every SATA drive with the vendor "ATA".
    const bool ata = vendor == "ATA";
    if (std::optional<std::string> model = read_value(dir + "/device/model")) {
        row["Model"] = vendor && !ata && starts_with(name, "sd") ? *vendor + " " + *model : *model;
    }
    std::error_code ec;
    // The entry in /sys/block is a link; its resolved path runs through the bus and so shows
    // "/usb" for USB drives. On failure the error code keeps canonical from throwing and the path
    // is empty, so the drive is classed by the later cases.
    const std::string resolved = std::filesystem::canonical(dir, ec).string();
    // The USB test must come before the vendor test, or a USB drive with the vendor "ATA" would
    // read "IDE". Names with other prefixes, such as mmcblk0, get no InterfaceType.
    if (starts_with(name, "nvme") || starts_with(name, "vd")) row["InterfaceType"] = "SCSI";
    else if (starts_with(name, "sd") && resolved.find("/usb") != std::string::npos) row["InterfaceType"] = "USB";
    else if (starts_with(name, "sd")) row["InterfaceType"] = ata ? "IDE" : "SCSI";
    // The kernel counts this size in 512-byte units whatever the drive's own block size:
    // 1953525168 units are 1000204886016 bytes.
    if (auto sectors = read_number(dir + "/size")) row["Size"] = *sectors * 512;
    // A working drive reads "OK" as the system reports it elsewhere; only a state the
    // device itself reports as a fault reads otherwise. Many drives report no state.
    const std::optional<std::string> state = read_value(dir + "/device/state");
    // "live" is the healthy state of NVMe drives, "running" that of SCSI ones. A state in neither
    // list, such as "resetting", ends up as "Degraded".
    if (!state || *state == "live" || *state == "running") row["Status"] = "OK";
    else if (*state == "dead" || *state == "offline" || *state == "transport-offline") row["Status"] = "Error";
    else row["Status"] = "Degraded";
    return row;
}

// A drive's temperature from its hardware-monitor sensor, whole degrees.
std::optional<std::uint8_t> drive_temperature(const std::string& root, const std::string& name) {
    const std::string device = under_root(root, "/sys/block/" + name + "/device");
    std::vector<std::string> sensors;
    // Sensors sit either directly under the device or one level down in "hwmon". The prefix also
    // matches that plain directory, which holds no reading itself; the next loop looks inside it.
    for (const std::string& entry : entries(device))
        if (starts_with(entry, "hwmon")) sensors.push_back(device + "/" + entry);
    for (const std::string& entry : entries(device + "/hwmon")) sensors.push_back(device + "/hwmon/" + entry);
    for (const std::string& sensor : sensors) {
        // The first sensor with a readable value wins. Adding 500 rounds to the nearest degree:
        // 38850 becomes 39350 and then 39. The cap at 255 keeps the cast to one byte from
        // wrapping.
        if (auto millidegrees = read_number(sensor + "/temp1_input"))
            return std::uint8_t(std::min<std::uint64_t>(255, (*millidegrees + 500) / 1000));
    }
    return std::nullopt;
}

// The standard SMART attribute block with one temperature record (id 194).
Array smart_block(std::uint8_t celsius) {
    Array block(512, std::uint8_t(0));
    block[0] = std::uint8_t(0x10);
    const std::uint8_t record[12] = {194, 0x22, 0x00, 100, 100, celsius, 0, 0, 0, 0, 0, 0};
    // The record fills bytes 2 to 13, which puts the temperature, its sixth byte, at block[7]. The
    // bytes after it stay zero.
    for (std::size_t i = 0; i < 12; ++i) block[2 + i] = record[i];
    return block;
}

}  // namespace

std::vector<Row> memory_device_rows(const std::string& root) {
    std::vector<smbios::MemoryDevice> devices;
    try {
        // read_file throws when the table cannot be read, which is what leads to the udev copy. If
        // that is unreadable too, the list stays empty and no rows result.
        devices = smbios::parse_memory_devices(read_file(under_root(root, "/sys/firmware/dmi/tables/DMI")));
    } catch (const FileError&) {
        // Only root may read the table; udev keeps what it read of it for everyone.
        if (std::optional<std::string> entry = read_text_file(under_root(root, "/run/udev/data/+dmi:id")))
            devices = smbios::parse_udev_memory_devices(*entry);
    }
    std::vector<Row> rows;
    for (const smbios::MemoryDevice& device : devices) {
        // The firmware also lists empty sockets, with size zero; only installed modules get a row.
        if (device.size_bytes == 0) continue;
        Row row{{"DeviceLocator", device.device_locator},
                {"Capacity", device.size_bytes},
                {"Speed", device.speed_mts},
                {"SMBIOSMemoryType", std::uint32_t(device.memory_type)},
                {"Manufacturer", device.manufacturer},
                {"PartNumber", device.part_number}};
        // Left out when the firmware gives no configured speed, so the column is absent rather
        // than zero.
        if (device.configured_mts) row["ConfiguredClockSpeed"] = *device.configured_mts;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> disk_drive_rows(const std::string& root) {
    std::vector<Row> rows;
    for (const std::string& disk : disks_in_order(root)) rows.push_back(disk_row(root, disk));
    return rows;
}

std::vector<Row> smart_rows(const std::string& root) {
    std::vector<Row> rows;
    // A drive without a reading adds no row, so the position of a row here need not equal the
    // drive's position in disk_drive_rows.
    for (const std::string& disk : disks_in_order(root))
        if (auto celsius = drive_temperature(root, disk))
            rows.push_back(Row{{"VendorSpecific", smart_block(*celsius)}});
    return rows;
}

}  // namespace vh::platform::wmi
