#pragma once
// The folder under which the Linux sources (/proc, /sys, /etc) are read, so
// tests can hand the collectors a fixture tree.

#include <string>
#include <string_view>

namespace vh::platform {

// $VARNHOLT_SYSROOT when set and not empty, else "/".
std::string system_root();

// `root` joined with `absolute` ("/proc/stat" under "/tmp/x" is "/tmp/x/proc/stat").
std::string under_root(std::string_view root, std::string_view absolute);

}  // namespace vh::platform
