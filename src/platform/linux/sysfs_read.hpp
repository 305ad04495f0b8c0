#pragma once
// Small reads of sysfs and procfs files for the Linux hardware sources.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh::platform::sysfs {

std::string_view trim(std::string_view s);
// A one-value file, trimmed; nullopt when missing or empty.
std::optional<std::string> read_value(const std::string& path);
// A file holding one unsigned decimal number.
std::optional<std::uint64_t> read_number(const std::string& path);
// Entry names of a folder in natural order ("card2" before "card10"); empty when unreadable.
std::vector<std::string> entries(const std::string& dir);
bool exists(const std::string& path);
bool starts_with(std::string_view s, std::string_view prefix);

}  // namespace vh::platform::sysfs
