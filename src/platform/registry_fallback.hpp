#pragma once
// Registry keys the emulated store does not hold, answered from the Linux
// source of the same facts: Steam's own registry file for HKCU
// Software\Valve\Steam, the running system for HKLM
// SOFTWARE\Microsoft\Windows NT\CurrentVersion.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.hpp"

namespace vh::platform::registry {

// A key as a Linux source shows it.
struct FallbackKey {
    std::vector<NamedValue> values;
    std::vector<std::string> subkeys;
};

// The key at `path` (names separated by '\', any case), or nothing when no
// source holds it.
std::optional<FallbackKey> fallback_key(Hive hive, std::string_view path);

// HKCU Software\Valve\Steam and its subkeys from the registry.vdf of the Steam
// install detection finds ($HOME/.steam/registry.vdf for a native one).
std::optional<FallbackKey> steam_fallback_key(std::string_view path);

// The key at `path` below HKCU in the text of a Steam registry.vdf. Texts that
// are a decimal number of 32 bits read as REG_DWORD (as Steam stores them on
// Windows), all others as REG_SZ.
std::optional<FallbackKey> steam_registry_key(std::string_view vdf_text, std::string_view path);

// HKLM keys of the operating system (CurrentVersion: build, version numbers)
// from /etc/os-release and the kernel release under $VARNHOLT_SYSROOT.
std::optional<FallbackKey> os_fallback_key(std::string_view path);

// The CurrentVersion key from os-release fields and the kernel release:
// ProductName, CurrentBuildNumber and CurrentBuild (the kernel release),
// CurrentMajorVersionNumber and CurrentMinorVersionNumber (from VERSION_ID).
std::optional<FallbackKey> current_version_key(const std::map<std::string, std::string>& os_release,
                                               const std::optional<std::string>& kernel_release);

// The names of a key path, empty names dropped ("A\\B\\" gives A, B).
std::vector<std::string_view> split_key_path(std::string_view path);

}  // namespace vh::platform::registry
