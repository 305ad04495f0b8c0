#pragma once
// The running system's identity on Linux: /etc/os-release (or
// /usr/lib/os-release) and the kernel release, read below a root prefix.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vh::platform::os_release {

// KEY=value lines; values may be quoted with " or ' and use \ escapes.
std::map<std::string, std::string> parse(std::string_view text);

// The fields of the first os-release file that exists; empty when none does.
std::map<std::string, std::string> read(const std::string& root);

// /proc/sys/kernel/osrelease ("6.1.0-18-amd64"), trimmed.
std::optional<std::string> kernel_release(const std::string& root);

}  // namespace vh::platform::os_release
