/*
 * Encodes firmware memory structures byte by byte and places them in a temporary copy of the
 * desktop fixture. The constructor copies the tree first and writes the table into it afterwards,
 * closing it with the type-127 end structure so a reader knows where to stop.
 */
#include "hardware/desktop_sysroot.hpp"

#include <filesystem>
#include <vector>

namespace vh::test {
namespace {

void put16(std::string& s, std::size_t at, std::uint32_t v) {
    s[at] = char(v & 0xFF);
    s[at + 1] = char((v >> 8) & 0xFF);
}

}  // namespace

std::string memory_device_structure(const MemoryDeviceSpec& spec) {
    std::string s(0x28, '\0');
    s[0] = char(17);
    s[1] = char(0x28);
    // The 16-bit field can't hold these sizes, so 0x7FFF there points to the 32-bit extended one:
    // 65536 MB is stored as low half 0, high half 1.
    if (spec.size_mb >= 0x7FFF) {
        put16(s, 0x0C, 0x7FFF);
        put16(s, 0x1C, spec.size_mb & 0xFFFF);
        put16(s, 0x1E, spec.size_mb >> 16);
    } else {
        put16(s, 0x0C, spec.size_mb);
    }
    std::vector<std::string> strings;
    auto add = [&](const std::string& text) {
        // Structures refer to their strings by number from 1, and 0 means none. An empty text must
        // stay out of the list, since its lone null would end the string set early.
        if (text.empty()) return char(0);
        strings.push_back(text);
        return char(strings.size());
    };
    s[0x10] = add(spec.locator);
    s[0x11] = add("BANK 0");
    s[0x12] = char(spec.type);
    put16(s, 0x15, spec.speed);
    s[0x17] = add(spec.manufacturer);
    s[0x18] = add("0000000");
    s[0x1A] = add(spec.part);
    put16(s, 0x20, spec.configured);
    for (const std::string& text : strings) s += text + '\0';
    if (strings.empty()) s += '\0';
    s += '\0';
    return s;
}

std::string end_of_table_structure() { return std::string("\x7F\x04\x00\x00\x00\x00", 6); }

DesktopSysroot::DesktopSysroot() {
    std::filesystem::copy(std::string(VARNHOLT_FIXTURES) + "/hardware/desktop", dir_.path(),
                          std::filesystem::copy_options::recursive);
    std::string table;
    table += memory_device_structure({"DIMM_A1", 0, 0x02, 0, 0, "", ""});
    table += memory_device_structure({"DIMM_A2", 16384, 0x22, 6000, 6000, "Kingston", "KF560C36-16  "});
    table += memory_device_structure({"DIMM_B2", 16384, 0x22, 6000, 6000, "Kingston", "KF560C36-16  "});
    table += end_of_table_structure();
    dir_.write("sys/firmware/dmi/tables/DMI", table);
}

}  // namespace vh::test
