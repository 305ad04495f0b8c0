/*
 * Turns descriptions of memory modules into MemoryDevice values, from either of two sources. For
 * the raw table, the walk cuts out one structure at a time with the strings behind it, and passes
 * memory devices to read_device, which decodes fields by their offset from the structure's start,
 * header included. For udev's text, lines are first grouped by device number and then converted,
 * so their order in the entry does not matter. Neither parser reports an error: bad input ends the
 * walk or skips a line, and the devices already found are kept.
 */
#include "platform/linux/smbios_memory.hpp"

#include <charconv>
#include <map>

namespace vh::platform::smbios {
namespace {

constexpr std::uint8_t kMemoryDevice = 17;
constexpr std::uint8_t kEndOfTable = 127;

// Does no bounds check: the caller ensures that at + width lies within `bytes`. The inner cast to
// an unsigned byte prevents sign extension, which would set the higher bits for bytes from 0x80
// up.
std::uint32_t little_endian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t(std::uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

// The structure's strings, numbered from 1, that follow its formatted area.
std::string string_number(const std::vector<std::string_view>& strings, std::uint8_t number) {
    // Number 0 means the field has no string; a number beyond the set is treated the same way.
    if (number == 0 || number > strings.size()) return "";
    return std::string(strings[number - 1]);
}

// Returns bytes, with 0 for an empty slot, an unknown size or a structure too short to hold the
// field. 0x4000 is 16384 MiB, giving 16 GiB; 0x8200 has bit 15 set and gives 512 KiB.
std::uint64_t device_size(std::string_view s) {
    if (s.size() < 0x0E) return 0;
    const std::uint32_t size = little_endian(s, 0x0C, 2);
    if (size == 0 || size == 0xFFFF) return 0;
    // 0x7FFF refers to the 32-bit size in MiB at 0x1C, needed from 32 GiB up; its top bit is
    // reserved and masked off.
    if (size == 0x7FFF && s.size() >= 0x20) return std::uint64_t(little_endian(s, 0x1C, 4) & 0x7FFFFFFF) << 20;
    // Bit 15 set: the size is in KiB, else in MiB.
    if (size & 0x8000) return std::uint64_t(size & 0x7FFF) << 10;
    return std::uint64_t(size) << 20;
}

// The caller checks that the two bytes at `at` exist. 0xFFFF refers to the four-byte field at
// `extended_at`; a structure that ends before it yields 0, unknown.
std::uint32_t speed_at(std::string_view s, std::size_t at, std::size_t extended_at) {
    const std::uint32_t speed = little_endian(s, at, 2);
    if (speed == 0xFFFF && s.size() >= extended_at + 4) return little_endian(s, extended_at, 4) & 0x7FFFFFFF;
    return speed == 0xFFFF ? 0 : speed;
}

MemoryDevice read_device(std::string_view s, const std::vector<std::string_view>& strings) {
    // Older tables have shorter structures; a field past the end reads as 0, which becomes an
    // empty string or an unknown type.
    auto byte = [&](std::size_t at) -> std::uint8_t { return at < s.size() ? std::uint8_t(s[at]) : 0; };
    MemoryDevice device;
    device.size_bytes = device_size(s);
    device.device_locator = string_number(strings, byte(0x10));
    device.memory_type = byte(0x12);
    if (s.size() >= 0x17) device.speed_mts = speed_at(s, 0x15, 0x54);
    device.manufacturer = string_number(strings, byte(0x17));
    device.part_number = string_number(strings, byte(0x1A));
    // Left unset when the structure ends before this field, which keeps "absent" apart from a
    // reported 0.
    if (s.size() >= 0x22) device.configured_mts = speed_at(s, 0x20, 0x58);
    return device;
}

}  // namespace

std::vector<MemoryDevice> parse_memory_devices(std::string_view table) {
    std::vector<MemoryDevice> devices;
    std::size_t at = 0;
    // Four bytes are the fixed header: type, length and a two-byte handle.
    while (at + 4 <= table.size()) {
        const std::uint8_t type = std::uint8_t(table[at]);
        const std::uint8_t length = std::uint8_t(table[at + 1]);
        // The length includes the header, so a value below 4 is corrupt and the start of the next
        // structure cannot be found.
        if (length < 4 || at + length > table.size()) break;
        std::string_view formatted = table.substr(at, length);

        // Strings: NUL-terminated texts, the set ending with an extra NUL.
        std::vector<std::string_view> strings;
        std::size_t cursor = at + length;
        // A structure without strings still ends with two NULs. The loop below would step over
        // just one and leave the walk a byte short of the next structure.
        if (cursor + 1 < table.size() && table[cursor] == '\0' && table[cursor + 1] == '\0') {
            cursor += 2;
        } else {
            while (cursor < table.size() && table[cursor] != '\0') {
                const std::size_t end = table.find('\0', cursor);
                // A string cut off by the end of the table drops its structure too, since this
                // returns before the device is added.
                if (end == std::string_view::npos) return devices;
                strings.push_back(table.substr(cursor, end - cursor));
                cursor = end + 1;
            }
            // Steps over the extra NUL: after "A", NUL, "B", NUL, NUL the cursor has moved five
            // bytes. If the table ends early the cursor may pass its end, which the outer
            // condition catches.
            ++cursor;
        }
        if (type == kMemoryDevice) devices.push_back(read_device(formatted, strings));
        if (type == kEndOfTable) break;
        at = cursor;
    }
    return devices;
}

std::vector<MemoryDevice> parse_udev_memory_devices(std::string_view entry) {
    constexpr std::string_view prefix = "E:MEMORY_DEVICE_";
    // Keyed by number rather than text, so device 10 comes after device 2.
    std::map<std::uint32_t, std::map<std::string, std::string, std::less<>>> by_device;
    while (!entry.empty()) {
        // The last line may lack a line feed; both minimums clamp to what is left.
        const std::size_t end = std::min(entry.find('\n'), entry.size());
        std::string_view line = entry.substr(0, end);
        entry.remove_prefix(std::min(end + 1, entry.size()));
        if (line.rfind(prefix, 0) != 0) continue;
        line.remove_prefix(prefix.size());
        std::uint32_t number = 0;
        auto [after, ec] = std::from_chars(line.data(), line.data() + line.size(), number);
        const std::size_t eq = line.find('=');
        // After the prefix, "0_SIZE=8589934592" gives device 0, key SIZE. The test for the end of
        // the line must precede the dereference of `after`.
        if (ec != std::errc() || after == line.data() + line.size() || *after != '_' || eq == std::string_view::npos)
            continue;
        const std::size_t key_at = std::size_t(after - line.data()) + 1;
        if (eq < key_at) continue;
        by_device[number][std::string(line.substr(key_at, eq - key_at))] = std::string(line.substr(eq + 1));
    }

    auto number_of = [](const auto& fields, std::string_view key) -> std::optional<std::uint64_t> {
        auto it = fields.find(key);
        if (it == fields.end()) return std::nullopt;
        std::uint64_t n = 0;
        auto [end, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), n);
        // The whole value must be digits; "4800 MT/s" counts as no number.
        if (ec != std::errc() || end != it->second.data() + it->second.size()) return std::nullopt;
        return n;
    };
    auto text_of = [](const auto& fields, std::string_view key) {
        auto it = fields.find(key);
        return it == fields.end() ? std::string() : it->second;
    };
    std::vector<MemoryDevice> devices;
    for (const auto& [number, fields] : by_device) {
        MemoryDevice device;
        device.size_bytes = number_of(fields, "SIZE").value_or(0);
        device.device_locator = text_of(fields, "LOCATOR");
        device.manufacturer = text_of(fields, "MANUFACTURER");
        device.part_number = text_of(fields, "PART_NUMBER");
        const std::string type = text_of(fields, "TYPE");
        // Translated to the codes the raw table uses, so callers can treat both sources alike;
        // other type names become 0.
        device.memory_type = type == "DDR3" ? 0x18 : type == "DDR4" ? 0x1A : type == "DDR5" ? 0x22 : 0;
        device.speed_mts = std::uint32_t(number_of(fields, "SPEED_MTS").value_or(0));
        if (auto configured = number_of(fields, "CONFIGURED_SPEED_MTS"))
            device.configured_mts = std::uint32_t(*configured);
        devices.push_back(std::move(device));
    }
    return devices;
}

}  // namespace vh::platform::smbios
