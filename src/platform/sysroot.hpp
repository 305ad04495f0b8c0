#pragma once
// The root prefix under which the Linux readers find /proc, /sys and /etc, so
// tests can hand them a fixture tree.

#include <string>
#include <string_view>

namespace vh::platform {

// $VARNHOLT_SYSROOT when set and not empty, else "/".
std::string sysroot();

// `absolute` ("/proc/cpuinfo") below `root`.
std::string under_root(std::string_view root, std::string_view absolute);

}  // namespace vh::platform
