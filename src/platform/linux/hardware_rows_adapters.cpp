// Display adapters from /sys/class/drm with their PCI names.
#include "platform/linux/hardware_rows.hpp"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/files/files.hpp"
#include "platform/linux/pci_names.hpp"
#include "platform/linux/sysfs_read.hpp"
#include "platform/system_root.hpp"

namespace vh::platform::wmi {
namespace {

using namespace sysfs;

// Turns the KEY=VALUE lines of a uevent file into a map. An unreadable file gives an empty map, so
// the caller sees neither a PCI id nor a driver.
std::map<std::string, std::string> uevent(const std::string& path) {
    std::map<std::string, std::string> out;
    std::optional<std::string> text = read_text_file(path);
    if (!text) return out;
    std::string_view rest(*text);
    while (!rest.empty()) {
        // A last line without a newline makes find return npos, so the end is clamped to the text
        // size. The second clamp below keeps remove_prefix within the text.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t eq = line.find('=');
        // Splits at the first '=', so a value may itself contain one. Lines without '=' are
        // dropped, and a repeated key keeps its last value.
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
    // "Model:" is 6 characters long. With the label at offset 0 and the newline at 20, the 14
    // characters from offset 6 are taken, then trimmed of padding.
    std::string model(trim(std::string_view(*info).substr(at + 6, end - at - 6)));
    // An empty model counts as unknown, which lets the caller go on to the PCI database.
    if (model.empty()) return std::nullopt;
    return model;
}

// Takes an id such as "8086:0046" and reads both halves as hexadecimal, here vendor 0x8086 and
// device 0x0046. A half that is not hexadecimal or does not fit 16 bits gives no name.
std::optional<std::string> pci_database_name(const std::string& root, std::string_view pci_id) {
    const std::size_t colon = pci_id.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::uint16_t vendor = 0, device = 0;
    std::string_view v = pci_id.substr(0, colon), d = pci_id.substr(colon + 1);
    if (std::from_chars(v.data(), v.data() + v.size(), vendor, 16).ec != std::errc() ||
        std::from_chars(d.data(), d.data() + d.size(), device, 16).ec != std::errc())
        return std::nullopt;
    // The first database that knows the pair wins. A file that is missing or lacks the pair only
    // moves the search on to the next.
    for (const char* database : {"/usr/share/hwdata/pci.ids", "/usr/share/misc/pci.ids"}) {
        std::optional<std::string> text = read_text_file(under_root(root, database));
        if (!text) continue;
        if (auto names = pci::lookup(*text, vendor, device)) return pci::adapter_name(vendor, *names);
    }
    return std::nullopt;
}

}  // namespace

std::vector<Row> video_controller_rows(const std::string& root, bool pci_only) {
    std::vector<Row> rows;
    const std::string drm = under_root(root, "/sys/class/drm");
    for (const std::string& card : entries(drm)) {
        // Connectors such as card0-HDMI-A-1 are listed beside their card; the dash tells them
        // apart, so an adapter is not repeated for each output.
        if (!starts_with(card, "card") || card.find('-') != std::string::npos) continue;
        const std::string device = drm + "/" + card + "/device";
        std::map<std::string, std::string> info = uevent(device + "/uevent");
        const bool pci = info.count("PCI_ID") > 0;
        if (pci_only && !pci) continue;

        Row row;
        std::optional<std::string> name;
        if (pci) name = nvidia_model(root, info["PCI_SLOT_NAME"]);
        // Consulted only when the driver gave no name, since this means reading a whole database
        // file.
        if (!name && pci) name = pci_database_name(root, info["PCI_ID"]);
        if (name) row["Name"] = *name;
        // The column is 32 bits wide; larger memories show its largest value.
        if (auto vram = read_number(device + "/mem_info_vram_total"))
            row["AdapterRAM"] = std::uint32_t(std::min<std::uint64_t>(*vram, 0xFFFFFFFF));
        if (info.count("DRIVER")) {
            std::optional<std::string> version =
                read_value(under_root(root, "/sys/module/" + info["DRIVER"] + "/version"));
            // Drivers built into the kernel carry the kernel's release.
            if (!version) version = read_value(under_root(root, "/proc/sys/kernel/osrelease"));
            if (version) row["DriverVersion"] = *version;
        }
        // A card is listed even when some columns stay unset, so a reader must expect a row
        // without a name.
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vh::platform::wmi
