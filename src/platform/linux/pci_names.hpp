#pragma once
// Adapter names from the PCI ID database (pci.ids): vendor lines at the start
// of a line, their device lines indented by one tab.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh::platform::pci {

struct Names {
    std::string vendor;
    std::string device;
};

// The names of vendor:device, nullopt when the vendor or device is not listed.
std::optional<Names> lookup(std::string_view database, std::uint16_t vendor, std::uint16_t device);

// The name the system shows for a display adapter: the maker's short name and
// the marketing name in brackets when the database gives one
// ("GA106 [GeForce RTX 3060]" of NVIDIA becomes "NVIDIA GeForce RTX 3060").
std::string adapter_name(std::uint16_t vendor, const Names& names);

}  // namespace vh::platform::pci
