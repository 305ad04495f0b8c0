// HKLM SOFTWARE\Microsoft\Windows NT\CurrentVersion on Linux: the product name
// and version numbers from os-release, the build from the kernel release.
#include <array>
#include <charconv>

#include "platform/linux/os_release.hpp"
#include "platform/registry_fallback.hpp"
#include "platform/system_root.hpp"

namespace vh::platform::registry {
namespace {

// The lengths are compared first, so a parent or a subkey of the key does not match and parts[i]
// stays in range. split_key_path drops empty names, so doubled or trailing backslashes make no
// difference.
bool is_current_version_key(std::string_view path) {
    static constexpr std::array<std::string_view, 4> names = {"SOFTWARE", "Microsoft", "Windows NT", "CurrentVersion"};
    const std::vector<std::string_view> parts = split_key_path(path);
    if (parts.size() != names.size()) return false;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!same_name(parts[i], names[i])) return false;
    return true;
}

// "12" gives 12, 0; "22.04" gives 22, 4; text that starts without a digit gives nothing.
std::optional<std::pair<std::uint32_t, std::uint32_t>> version_numbers(std::string_view version_id) {
    std::uint32_t major = 0, minor = 0;
    const char* end = version_id.data() + version_id.size();
    auto [after_major, ec] = std::from_chars(version_id.data(), end, major);
    // Fails both for text without a leading digit and for a number too large for 32 bits.
    if (ec != std::errc()) return std::nullopt;
    // The result is ignored on purpose: when no number follows the dot, minor stays 0, so "22.x"
    // gives 22, 0. Reading stops at the next dot, so "22.04.3" gives 22, 4.
    if (after_major != end && *after_major == '.') (void)std::from_chars(after_major + 1, end, minor);
    return std::make_pair(major, minor);
}

}  // namespace

// Each value is added only if its source has it, so the key may be partial.
std::optional<FallbackKey> current_version_key(const std::map<std::string, std::string>& os_release,
                                               const std::optional<std::string>& kernel_release) {
    FallbackKey key;
    // An absent field and an empty one both give null. The pointer leads into os_release and holds
    // no copy.
    auto field = [&](const char* name) -> const std::string* {
        auto it = os_release.find(name);
        return it == os_release.end() || it->second.empty() ? nullptr : &it->second;
    };
    if (const std::string* product = field("PRETTY_NAME") ? field("PRETTY_NAME") : field("NAME"))
        key.values.push_back({"ProductName", Value::text(*product)});
    if (kernel_release) {
        key.values.push_back({"CurrentBuildNumber", Value::text(*kernel_release)});
        key.values.push_back({"CurrentBuild", Value::text(*kernel_release)});
    }
    if (const std::string* version_id = field("VERSION_ID")) {
        if (auto numbers = version_numbers(*version_id)) {
            key.values.push_back({"CurrentMajorVersionNumber", Value::dword(numbers->first)});
            key.values.push_back({"CurrentMinorVersionNumber", Value::dword(numbers->second)});
        }
    }
    // With no value at all the key counts as absent, not as an empty key.
    if (key.values.empty()) return std::nullopt;
    return key;
}

std::optional<FallbackKey> os_fallback_key(std::string_view path) {
    // Tested before anything is read, so a lookup of another key does not touch the system's
    // files.
    if (!is_current_version_key(path)) return std::nullopt;
    const std::string root = system_root();
    return current_version_key(os_release::read(root), os_release::kernel_release(root));
}

}  // namespace vh::platform::registry
