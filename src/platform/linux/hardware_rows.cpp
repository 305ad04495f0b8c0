/*
 * Builds rows of named columns about processors, memory, drives and display adapters from sysfs,
 * procfs and the firmware's memory table. All paths go through under_root, so the same code can
 * read a tree stored elsewhere. The functions at the end are the entry points; they read afresh on
 * each call and share no state. Both processor functions start from logical_cpus and packages_of,
 * and both drive functions from disks_in_order, which puts the disk mounted at "/" first. Many
 * columns are set only when their source could be read, so a caller must expect gaps.
 */
#include "platform/linux/hardware_rows.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "platform/files.hpp"
#include "platform/linux/pci_names.hpp"
#include "platform/linux/procfs_parsers.hpp"
#include "platform/linux/smbios_memory.hpp"
#include "platform/system_root.hpp"

namespace vh::platform::wmi {
namespace {

namespace fs = std::filesystem;

// The result points into the caller's text and is valid only as long as that text is.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A one-value sysfs or procfs file, trimmed; nullopt when missing or empty.
std::optional<std::string> read_value(const std::string& path) {
    std::optional<std::string> text = read_text_file(path);
    if (!text) return std::nullopt;
    // Copied into a string, since trim returns a view of `text`, which ends with this function.
    std::string value(trim(*text));
    if (value.empty()) return std::nullopt;
    return value;
}

// Accepts plain decimal digits and nothing else: "42" gives 42, while "-5", "42 kB", "0x2a" or a
// value beyond 64 bits gives nullopt.
std::optional<std::uint64_t> read_number(const std::string& path) {
    std::optional<std::string> text = read_value(path);
    if (!text) return std::nullopt;
    std::uint64_t n = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return n;
}

// Entry names of a folder, in natural order ("card2" before "card10").
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened yields an empty list, and an error on the way ends the list
    // early, without an exception.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Counts the digits at the end: "card10" has its last other character at index 3, so 6 - 3
        // - 1 = 2. For a name of digits alone the search gives npos, and the unsigned arithmetic
        // wraps round to the full length.
        auto digits = [](const std::string& s) { return s.size() - s.find_last_not_of("0123456789") - 1; };
        const std::size_t da = digits(a), db = digits(b);
        const std::string_view stem_a(a.data(), a.size() - da), stem_b(b.data(), b.size() - db);
        // With equal stems the shorter number is the smaller one, and numbers of equal length
        // compare correctly as text. This takes numbers without leading zeros for granted.
        if (stem_a != stem_b || da == db) return a < b;
        return da < db;
    });
    return names;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// ---- processors ----

struct LogicalCpu {
    std::uint32_t number = 0;
    std::string brand;
    // The clock /proc/cpuinfo shows, used where cpufreq gives no answer.
    std::uint64_t cpuinfo_mhz = 0;
    std::uint64_t package = 0;
    // Stays nullopt when the topology file cannot be read; processor_rows then gives no core count
    // for the package.
    std::optional<std::uint64_t> core;
};

std::vector<LogicalCpu> logical_cpus(const std::string& root) {
    std::vector<LogicalCpu> cpus;
    std::optional<std::string> cpuinfo = read_text_file(under_root(root, "/proc/cpuinfo"));
    if (!cpuinfo) return cpus;
    for (const procfs::CpuinfoEntry& entry : procfs::parse_cpuinfo(*cpuinfo)) {
        const std::string topology =
            under_root(root, "/sys/devices/system/cpu/cpu" + std::to_string(entry.number) + "/topology/");
        // Without a package id the processor counts as part of package 0, so a system that reports
        // no topology appears as one package.
        cpus.push_back({entry.number, entry.brand, entry.mhz,
                        read_number(topology + "physical_package_id").value_or(0), read_number(topology + "core_id")});
    }
    return cpus;
}

std::string cpufreq_file(const std::string& root, std::uint32_t cpu, std::string_view name) {
    return under_root(root, "/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cpufreq/" + std::string(name));
}

// The nominal clock in kHz: the base frequency where the driver reports one,
// else the highest frequency the driver may set.
std::optional<std::uint64_t> nominal_khz(const std::string& root, std::uint32_t cpu) {
    if (auto base = read_number(cpufreq_file(root, cpu, "base_frequency"))) return base;
    return read_number(cpufreq_file(root, cpu, "cpuinfo_max_freq"));
}

// The pointers lead into the vector passed to packages_of, which must outlive the packages and
// must not grow meanwhile.
struct Package {
    std::vector<const LogicalCpu*> cpus;
    std::uint32_t max_clock_mhz = 0;
};

std::vector<Package> packages_of(const std::string& root, const std::vector<LogicalCpu>& cpus) {
    // Keeps the packages in the order in which they first appear, because the map below sorts them
    // by id.
    std::vector<std::uint64_t> order;
    std::map<std::uint64_t, Package> by_id;
    for (const LogicalCpu& cpu : cpus) {
        // Must come before the next line, whose [] creates the entry.
        if (!by_id.count(cpu.package)) order.push_back(cpu.package);
        by_id[cpu.package].cpus.push_back(&cpu);
    }
    std::vector<Package> out;
    for (std::uint64_t id : order) {
        Package& p = by_id[id];
        // The first processor speaks for the whole package; 4200000 kHz becomes 4200 MHz. Without
        // cpufreq the highest clock from /proc/cpuinfo is taken, and 0 remains when that is
        // unknown too.
        if (auto khz = nominal_khz(root, p.cpus.front()->number)) {
            p.max_clock_mhz = std::uint32_t(*khz / 1000);
        } else {
            for (const LogicalCpu* cpu : p.cpus)
                p.max_clock_mhz = std::max(p.max_clock_mhz, std::uint32_t(cpu->cpuinfo_mhz));
        }
        out.push_back(std::move(p));
    }
    return out;
}

// ---- drives ----

bool is_disk(const std::string& root, const std::string& name) {
    for (std::string_view virtual_prefix : {"loop", "ram", "zram", "dm-", "md", "nbd", "sr", "fd"})
        if (name.rfind(virtual_prefix, 0) == 0) return false;
    const std::string dir = under_root(root, "/sys/block/" + name);
    // A block device without a `device` entry has no hardware behind it.
    if (!exists(dir + "/device")) return false;
    // A missing file gives nullopt, which is unequal to "1", so the disk is kept. The type test
    // below works the same way.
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
        // The fields used are the third (device number), the fifth (mount point) and, after a lone
        // "-", the second (mount source). Spaces within paths are escaped by the kernel, so
        // splitting at spaces holds.
        std::vector<std::string_view> fields;
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t next = std::min(line.find(' ', at), line.size());
            fields.push_back(line.substr(at, next - at));
            at = next + 1;
        }
        // The loop goes on after a match, so the last mount at "/" counts, which is the one on
        // top.
        if (fields.size() < 5 || fields[4] != "/") continue;
        device_number = std::string(fields[2]);
        // The number of optional fields before the dash varies, so the source has no fixed
        // position.
        auto dash = std::find(fields.begin(), fields.end(), "-");
        if (dash != fields.end() && dash + 2 < fields.end()) source = std::string(dash[2]);
    }
    // "/dev/nvme0n1p2" becomes "nvme0n1p2"; a source outside /dev gives an empty name, which
    // matches no disk.
    const std::string source_name = source.rfind("/dev/", 0) == 0 ? source.substr(5) : "";
    for (const std::string& disk : disks) {
        const std::string dir = under_root(root, "/sys/block/" + disk);
        // Name and number are both tried, since either may fail alone: btrfs, for one, shows a
        // device number that belongs to no disk.
        if (disk == source_name || read_value(dir + "/dev") == device_number) return disk;
        for (const std::string& part : entries(dir)) {
            // Only a partition's folder holds a file `partition`; this passes over others such as
            // "queue".
            if (!exists(dir + "/" + part + "/partition")) continue;
            if (part == source_name || read_value(dir + "/" + part + "/dev") == device_number) return disk;
        }
    }
    return std::nullopt;
}

std::vector<std::string> disks_in_order(const std::string& root) {
    std::vector<std::string> disks;
    for (const std::string& name : entries(under_root(root, "/sys/block")))
        if (is_disk(root, name)) disks.push_back(name);
    // The other disks keep their natural order: nvme0n1, sda, sdb with the system on sdb becomes
    // sdb, nvme0n1, sda. When the system disk is not found, the order stays as it was.
    if (auto system = root_disk(root, disks)) std::stable_partition(disks.begin(), disks.end(), [&](const auto& d) {
            return d == *system;
        });
    return disks;
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

Row disk_row(const std::string& root, const std::string& name) {
    const std::string dir = under_root(root, "/sys/block/" + name);
    Row row;
    const std::optional<std::string> vendor = read_value(dir + "/device/vendor");
    // libata shows every SATA drive with the vendor "ATA".
    const bool ata = vendor == "ATA";
    if (std::optional<std::string> model = read_value(dir + "/device/model")) {
        // SCSI and USB drives split maker and model over two files, so they are joined here. For
        // "ATA" the vendor says nothing about the maker and is left out.
        row["Model"] = vendor && !ata && starts_with(name, "sd") ? *vendor + " " + *model : *model;
    }
    std::error_code ec;
    // /sys/block holds links; the resolved path runs through the bus the drive hangs on, so a USB
    // drive has "/usb" in it. If resolving fails the path is empty and the drive is not taken for
    // USB.
    const std::string resolved = fs::canonical(dir, ec).string();
    // The order of the tests matters: USB comes before the vendor test, so a USB drive with the
    // vendor "ATA" still shows as USB. Names outside these groups get no InterfaceType.
    if (starts_with(name, "nvme") || starts_with(name, "vd")) row["InterfaceType"] = "SCSI";
    else if (starts_with(name, "sd") && resolved.find("/usb") != std::string::npos) row["InterfaceType"] = "USB";
    else if (starts_with(name, "sd")) row["InterfaceType"] = ata ? "IDE" : "SCSI";
    // The kernel counts this size in units of 512 bytes whatever the drive's own sector size: 2048
    // units are 1048576 bytes.
    if (auto sectors = read_number(dir + "/size")) row["Size"] = *sectors * 512;
    if (std::optional<std::string> state = read_value(dir + "/device/state")) {
        // NVMe controllers say "live" and SCSI devices "running". A state outside both lists, such
        // as "resetting", becomes "Degraded"; without a state file the column is absent.
        if (*state == "live" || *state == "running") row["Status"] = "OK";
        else if (*state == "dead" || *state == "offline") row["Status"] = "Error";
        else row["Status"] = "Degraded";
    }
    return row;
}

// A drive's temperature from its hardware-monitor sensor, whole degrees.
std::optional<std::uint8_t> drive_temperature(const std::string& root, const std::string& name) {
    const std::string device = under_root(root, "/sys/block/" + name + "/device");
    // Depending on the driver, the sensor folders lie directly in the device's folder or one level
    // down in "hwmon", so both places are collected.
    std::vector<std::string> sensors;
    for (const std::string& entry : entries(device))
        if (starts_with(entry, "hwmon")) sensors.push_back(device + "/" + entry);
    for (const std::string& entry : entries(device + "/hwmon")) sensors.push_back(device + "/hwmon/" + entry);
    for (const std::string& sensor : sensors) {
        // Adding 500 rounds to the nearest degree: 38850 gives 39350 / 1000 = 39. The limit of 255
        // keeps the value within its byte. The first sensor with a readable number wins.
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
    // The record starts at byte 2, so the temperature, at index 5 of the record, lands in byte 7
    // of the block. Bytes after the record stay zero.
    for (std::size_t i = 0; i < 12; ++i) block[2 + i] = record[i];
    return block;
}

// ---- display adapters ----

std::map<std::string, std::string> uevent(const std::string& path) {
    // Reads lines of the form KEY=value. A missing file gives an empty map, and a repeated key
    // keeps its last value.
    std::map<std::string, std::string> out;
    std::optional<std::string> text = read_text_file(path);
    if (!text) return out;
    std::string_view rest(*text);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        // The limit covers a last line without a newline, where end + 1 would lie beyond the text.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t eq = line.find('=');
        // The split is at the first "=", so a value may contain further ones.
        if (eq != std::string_view::npos) out[std::string(line.substr(0, eq))] = std::string(line.substr(eq + 1));
    }
    return out;
}

// The NVIDIA driver names its adapters itself.
std::optional<std::string> nvidia_model(const std::string& root, const std::string& slot) {
    std::optional<std::string> info =
        read_text_file(under_root(root, "/proc/driver/nvidia/gpus/" + slot + "/information"));
    if (!info) return std::nullopt;
    const std::size_t at = info->find("Model:");
    if (at == std::string::npos) return std::nullopt;
    const std::size_t end = std::min(info->find('\n', at), info->size());
    // 6 is the length of "Model:"; the part from there to the end of the line is the name, with
    // the padding around it trimmed off.
    std::string model(trim(std::string_view(*info).substr(at + 6, end - at - 6)));
    if (model.empty()) return std::nullopt;
    return model;
}

// Takes an id as the kernel writes it, two hexadecimal numbers with a colon between: "10DE:2206"
// gives vendor 0x10DE and device 0x2206.
std::optional<std::string> pci_database_name(const std::string& root, std::string_view pci_id) {
    const std::size_t colon = pci_id.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::uint16_t vendor = 0, device = 0;
    std::string_view v = pci_id.substr(0, colon), d = pci_id.substr(colon + 1);
    if (std::from_chars(v.data(), v.data() + v.size(), vendor, 16).ec != std::errc() ||
        std::from_chars(d.data(), d.data() + d.size(), device, 16).ec != std::errc())
        return std::nullopt;
    // Distributions keep the list in different places. A list that is missing or lacks the adapter
    // leads on to the next one.
    for (const char* database : {"/usr/share/hwdata/pci.ids", "/usr/share/misc/pci.ids"}) {
        std::optional<std::string> text = read_text_file(under_root(root, database));
        if (!text) continue;
        if (auto names = pci::lookup(*text, vendor, device)) return pci::adapter_name(vendor, *names);
    }
    return std::nullopt;
}

}  // namespace

std::vector<Row> processor_rows(const std::string& root) {
    const std::vector<LogicalCpu> cpus = logical_cpus(root);
    std::vector<Row> rows;
    for (const Package& package : packages_of(root, cpus)) {
        Row row;
        // Reading the first processor needs no test, because packages_of creates a package only
        // together with its first processor.
        if (!package.cpus.front()->brand.empty()) row["Name"] = package.cpus.front()->brand;
        // Threads of one core share its id, so the set counts cores: eight processors with the ids
        // 0 to 3, each twice, give 4.
        std::set<std::uint64_t> cores;
        bool cores_known = true;
        for (const LogicalCpu* cpu : package.cpus) {
            if (cpu->core) cores.insert(*cpu->core);
            else cores_known = false;
        }
        // One unknown core would make the count too low, so the column is then left out.
        if (cores_known) row["NumberOfCores"] = std::uint32_t(cores.size());
        row["NumberOfLogicalProcessors"] = std::uint32_t(package.cpus.size());
        if (package.max_clock_mhz != 0) row["MaxClockSpeed"] = package.max_clock_mhz;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Gives at most one row: the highest current clock among all processors as a percentage of its
// nominal clock.
std::vector<Row> processor_performance_rows(const std::string& root) {
    const std::vector<LogicalCpu> cpus = logical_cpus(root);
    std::optional<std::uint64_t> busiest;
    for (const Package& package : packages_of(root, cpus)) {
        for (const LogicalCpu* cpu : package.cpus) {
            const std::uint64_t current_khz =
                read_number(cpufreq_file(root, cpu->number, "scaling_cur_freq")).value_or(cpu->cpuinfo_mhz * 1000);
            // Without a cpufreq value of its own, the processor is measured against its package's
            // clock, turned from MHz into kHz.
            const std::uint64_t nominal = nominal_khz(root, cpu->number).value_or(package.max_clock_mhz * 1000ull);
            // Zero stands for unknown here, and a nominal clock of zero would also divide by zero.
            if (nominal == 0 || current_khz == 0) continue;
            // 4500000 kHz on a nominal 3600000 gives 125, so a boosted processor exceeds 100. The
            // multiplication comes first, as the whole-number division would otherwise lose the
            // fraction.
            busiest = std::max(busiest.value_or(0), current_khz * 100 / nominal);
        }
    }
    if (!busiest) return {};
    return {Row{{"PercentProcessorPerformance", *busiest}}};
}

std::vector<Row> memory_device_rows(const std::string& root) {
    std::string table;
    try {
        table = read_file(under_root(root, "/sys/firmware/dmi/tables/DMI"));
    } catch (const FileError&) {
        // The table is commonly readable by root only, so a failed read counts as nothing known
        // and not as an error.
        return {};
    }
    std::vector<Row> rows;
    for (const smbios::MemoryDevice& device : smbios::parse_memory_devices(table)) {
        // An empty memory slot has an entry too, with size 0.
        if (device.size_bytes == 0) continue;
        Row row{{"DeviceLocator", device.device_locator},
                {"Capacity", device.size_bytes},
                {"Speed", device.speed_mts},
                {"SMBIOSMemoryType", std::uint32_t(device.memory_type)},
                {"Manufacturer", device.manufacturer},
                {"PartNumber", device.part_number}};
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

// A disk without a temperature gives no row, so the position of a row here need not match the one
// in disk_drive_rows.
std::vector<Row> smart_rows(const std::string& root) {
    std::vector<Row> rows;
    for (const std::string& disk : disks_in_order(root))
        if (auto celsius = drive_temperature(root, disk)) rows.push_back(Row{{"VendorSpecific", smart_block(*celsius)}});
    return rows;
}

std::vector<Row> video_controller_rows(const std::string& root, bool pci_only) {
    std::vector<Row> rows;
    const std::string drm = under_root(root, "/sys/class/drm");
    for (const std::string& card : entries(drm)) {
        // Connectors lie beside the cards with names such as "card0-HDMI-A-1"; the dash tells them
        // apart.
        if (!starts_with(card, "card") || card.find('-') != std::string::npos) continue;
        const std::string device = drm + "/" + card + "/device";
        std::map<std::string, std::string> info = uevent(device + "/uevent");
        const bool pci = info.count("PCI_ID") > 0;
        // Adapters on other buses have no PCI_ID; they are listed, without a name, unless
        // `pci_only` is set.
        if (pci_only && !pci) continue;

        Row row;
        std::optional<std::string> name;
        // The driver's own name is preferred, and the PCI list is searched only when there is
        // none. If both fail, the row has no Name.
        if (pci) name = nvidia_model(root, info["PCI_SLOT_NAME"]);
        if (!name && pci) name = pci_database_name(root, info["PCI_ID"]);
        if (name) row["Name"] = *name;
        // The column is 32 bits wide; larger memories show its largest value.
        if (auto vram = read_number(device + "/mem_info_vram_total"))
            row["AdapterRAM"] = std::uint32_t(std::min<std::uint64_t>(*vram, 0xFFFFFFFF));
        if (info.count("DRIVER")) {
            std::optional<std::string> version = read_value(under_root(root, "/sys/module/" + info["DRIVER"] + "/version"));
            // Drivers built into the kernel carry the kernel's release.
            if (!version) version = read_value(under_root(root, "/proc/sys/kernel/osrelease"));
            if (version) row["DriverVersion"] = *version;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vh::platform::wmi
