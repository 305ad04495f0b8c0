#pragma once
// Memory devices (SMBIOS structure type 17) from the raw firmware table that
// /sys/firmware/dmi/tables/DMI exposes (readable by root only), or from the
// properties udev derives from it for everyone (/run/udev/data/+dmi:id).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh::platform::smbios {

struct MemoryDevice {
    std::string device_locator;
    std::string manufacturer;
    std::string part_number;
    std::uint64_t size_bytes = 0;  // 0: empty slot
    std::uint8_t memory_type = 0;  // 0x18 DDR3, 0x1A DDR4, 0x22 DDR5
    std::uint32_t speed_mts = 0;  // rated; 0 unknown
    std::optional<std::uint32_t> configured_mts;  // absent in tables older than 2.7
};

// Every type-17 structure in table order; a truncated structure ends the walk.
std::vector<MemoryDevice> parse_memory_devices(std::string_view table);

// The MEMORY_DEVICE_<n>_* properties ("E:KEY=value" lines) of udev's database
// entry, in device order.
std::vector<MemoryDevice> parse_udev_memory_devices(std::string_view database_entry);

}  // namespace vh::platform::smbios
