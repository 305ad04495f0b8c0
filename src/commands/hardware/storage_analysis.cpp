/*
 * Turns drive rows into devices and finds a temperature in raw SMART data. Interface kind and
 * health are worked out by text matching on the model, interface type and status. The temperature
 * takes a separate path: smart_temperature rebuilds each row's byte block and temperature_in_block
 * walks its records, leaving it to the caller to attach the result to a drive.
 */
#include "commands/hardware/storage_analysis.hpp"

#include <cstdint>

#include "commands/hardware/text_match.hpp"
#include "commands/hardware/wmi_readers.hpp"

namespace vh::hardware {
namespace {

// The attribute block: 2 bytes of revision, then 12-byte records of id, two
// flag bytes, current, worst, six raw bytes and one reserved byte.
std::optional<float> temperature_in_block(const std::vector<std::uint8_t>& block) {
    // 14 is the revision plus one whole record; the loop bound likewise stops before a cut-off
    // record.
    if (block.size() < 14) return std::nullopt;
    for (std::size_t at = 2; at + 12 <= block.size(); at += 12) {
        const std::uint8_t id = block[at];
        // Offset 5 is the lowest raw byte, after id, flags, current and worst. A value outside 1
        // to 119 does not end the search, so a later record can still supply the temperature.
        const std::uint8_t raw = block[at + 5];
        if ((id == 194 || id == 190) && raw >= 1 && raw <= 119) return float(raw);
    }
    return std::nullopt;
}

}  // namespace

// The first match wins, so order carries the rules. "samsung ssd 980" is NVMe by "ssd 9" whatever
// its interface, while "samsung ssd 870" is NVMe on "scsi" but SATA on "ide", since the "ssd" test
// precedes the "ide" one.
std::string classify_drive_interface(std::string_view m, std::string_view t) {
    if (contains_any(m, {"nvme", "pcie", "ssd 9", "sn8", "sn7"})) return "NVMe PCIe";
    if (contains_any(t, {"scsi"}) && contains_any(m, {"ssd", "samsung", "crucial", "kingston", "wd"}))
        return "NVMe PCIe";
    if (contains_any(m, {"ssd"}) || contains_any(t, {"scsi"})) return "SATA SSD";
    if (contains_any(t, {"ide"}) || contains_any(m, {"hdd", "barracuda", "ironwolf"})) return "HDD";
    return "Unknown (" + std::string(t) + ")";
}

std::string drive_health_text(std::string_view status) {
    // Case and outer blanks are dropped first, so " OK " still gives "Good"; a text outside the
    // list, even an empty one, gives "Unknown".
    const std::string s = trimmed(lowered(status));
    if (s == "ok") return "Good";
    if (s == "degraded" || s == "error") return "Warning";
    if (s == "pred fail" || s == "pred_fail") return "Critical";
    return "Unknown";
}

std::vector<StorageDevice> read_storage(const std::vector<platform::wmi::Row>& rows) {
    std::vector<StorageDevice> drives;
    for (const auto& row : rows) {
        StorageDevice drive;
        const std::optional<std::string> model = wmi_text(row, "Model");
        drive.model = model ? trimmed(*model) : "Unknown";
        drive.interface =
            classify_drive_interface(lowered(drive.model), lowered(wmi_text(row, "InterfaceType").value_or("")));
        // Decimal gigabytes, rounded down: 500107862016 bytes become 500.
        drive.size_gb = wmi_byte_count(row, "Size") / 1000000000;
        drive.health = drive_health_text(wmi_text(row, "Status").value_or("Unknown"));
        // Read before the push_back, so it holds for the first row only.
        drive.is_system_drive = drives.empty();
        drives.push_back(std::move(drive));
    }
    return drives;
}

std::optional<float> smart_temperature(const std::vector<platform::wmi::Row>& rows) {
    for (const auto& row : rows) {
        auto column = row.find("VendorSpecific");
        // A row without the column or with a non-array value is passed over, and the next row gets
        // its turn.
        if (column == row.end() || !column->second.array()) continue;
        std::vector<std::uint8_t> block;
        for (const platform::wmi::Value& element : *column->second.array())
            if (const auto* byte = element.get<std::uint8_t>()) block.push_back(*byte);
        if (auto temperature = temperature_in_block(block)) return temperature;
    }
    return std::nullopt;
}

}  // namespace vh::hardware
