#include "platform/linux/smbios_memory.hpp"

#include <cstring>

namespace vh::platform::smbios {
namespace {

constexpr std::uint8_t kMemoryDevice = 17;
constexpr std::uint8_t kEndOfTable = 127;

std::uint32_t little_endian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t(std::uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

// The structure's strings, numbered from 1, that follow its formatted area.
std::string string_number(const std::vector<std::string_view>& strings, std::uint8_t number) {
    if (number == 0 || number > strings.size()) return "";
    return std::string(strings[number - 1]);
}

std::uint64_t device_size(std::string_view s) {
    if (s.size() < 0x0E) return 0;
    const std::uint32_t size = little_endian(s, 0x0C, 2);
    if (size == 0 || size == 0xFFFF) return 0;
    if (size == 0x7FFF && s.size() >= 0x20) return std::uint64_t(little_endian(s, 0x1C, 4) & 0x7FFFFFFF) << 20;
    // Bit 15 set: the size is in KiB, else in MiB.
    if (size & 0x8000) return std::uint64_t(size & 0x7FFF) << 10;
    return std::uint64_t(size) << 20;
}

std::uint32_t speed_at(std::string_view s, std::size_t at, std::size_t extended_at) {
    const std::uint32_t speed = little_endian(s, at, 2);
    if (speed == 0xFFFF && s.size() >= extended_at + 4) return little_endian(s, extended_at, 4) & 0x7FFFFFFF;
    return speed == 0xFFFF ? 0 : speed;
}

MemoryDevice read_device(std::string_view s, const std::vector<std::string_view>& strings) {
    auto byte = [&](std::size_t at) -> std::uint8_t { return at < s.size() ? std::uint8_t(s[at]) : 0; };
    MemoryDevice device;
    device.size_bytes = device_size(s);
    device.device_locator = string_number(strings, byte(0x10));
    device.memory_type = byte(0x12);
    if (s.size() >= 0x17) device.speed_mts = speed_at(s, 0x15, 0x54);
    device.manufacturer = string_number(strings, byte(0x17));
    device.part_number = string_number(strings, byte(0x1A));
    if (s.size() >= 0x22) device.configured_mts = speed_at(s, 0x20, 0x58);
    return device;
}

}  // namespace

std::vector<MemoryDevice> parse_memory_devices(std::string_view table) {
    std::vector<MemoryDevice> devices;
    std::size_t at = 0;
    while (at + 4 <= table.size()) {
        const std::uint8_t type = std::uint8_t(table[at]);
        const std::uint8_t length = std::uint8_t(table[at + 1]);
        if (length < 4 || at + length > table.size()) break;
        std::string_view formatted = table.substr(at, length);

        // Strings: NUL-terminated texts, the set ending with an extra NUL.
        std::vector<std::string_view> strings;
        std::size_t cursor = at + length;
        if (cursor + 1 < table.size() && table[cursor] == '\0' && table[cursor + 1] == '\0') {
            cursor += 2;
        } else {
            while (cursor < table.size() && table[cursor] != '\0') {
                const std::size_t end = table.find('\0', cursor);
                if (end == std::string_view::npos) return devices;
                strings.push_back(table.substr(cursor, end - cursor));
                cursor = end + 1;
            }
            ++cursor;
        }
        if (type == kMemoryDevice) devices.push_back(read_device(formatted, strings));
        if (type == kEndOfTable) break;
        at = cursor;
    }
    return devices;
}

}  // namespace vh::platform::smbios
