#pragma once
// What the system tells of itself: its physical cores and its name.

#include <cstdint>
#include <string>

namespace vh::platform {

// Distinct cores over all packages; 0 when the topology cannot be read.
std::uint32_t physical_core_count(const std::string& root);
// The same under system_root().
std::uint32_t physical_core_count();

// The operating system's own name (on Linux: NAME of os-release, else "Linux").
std::string operating_system_name(const std::string& root);
std::string operating_system_name();

}  // namespace vh::platform
