#pragma once
// The fixture desktop (tests/fixtures/hardware/desktop) copied into a temporary
// root, with its firmware memory table: two 16 GiB DDR5 modules rated 6000 and
// running 6000 in DIMM_A2 and DIMM_B2, and an empty slot DIMM_A1.

#include <cstdint>
#include <string>

#include "support/temp_dir.hpp"

namespace vh::test {

struct MemoryDeviceSpec {
    std::string locator;
    std::uint32_t size_mb;  // 0: empty slot
    std::uint8_t type;
    std::uint16_t speed;
    std::uint16_t configured;
    std::string manufacturer;
    std::string part;
};

// One SMBIOS type-17 structure (the 2.8 layout) with its strings.
std::string memory_device_structure(const MemoryDeviceSpec& spec);
std::string end_of_table_structure();

class DesktopSysroot {
public:
    DesktopSysroot();
    std::string root() const { return dir_.str(); }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
};

}  // namespace vh::test
