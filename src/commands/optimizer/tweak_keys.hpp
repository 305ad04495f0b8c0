/*
 * Holds compile-time names only, nothing here touches the registry. A value with a fixed place is
 * a complete hive, path and name triple, and these are gathered in one array that code can walk.
 * Where part of the place is known only at run time, as with network interfaces, just the path and
 * the value names are given and the user joins them.
 */
#pragma once
// The registry values the tweaks change, shared by the tweaks, the status
// report and the rollback's check of what it may replay.

#include <array>
#include <string_view>

#include "commands/optimizer/backup_records.hpp"

namespace vh::optimizer {

// The views own no text, so what they point at must outlive the reference; the constants below use
// string literals, which last for the whole program. The path starts below the hive, with no
// leading backslash.
struct RegistryValueRef {
    RegistryHive hive;
    std::string_view path;
    std::string_view name;
};

inline constexpr std::string_view kGameBarPath = "Software\\Microsoft\\GameBar";
inline constexpr std::string_view kMousePath = "Control Panel\\Mouse";
inline constexpr std::string_view kInterfacesPath =
    "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces";
// Windows names each value under this key after a program's full path, so no fixed
// RegistryValueRef can describe one.
inline constexpr std::string_view kLayersPath =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
inline constexpr std::string_view kNvTweakPath = "SYSTEM\\CurrentControlSet\\Services\\nvlddmkm\\Global\\NVTweak";

inline constexpr RegistryValueRef kOverlayTestMode{RegistryHive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\Dwm",
                                                   "OverlayTestMode"};
inline constexpr RegistryValueRef kHwSchMode{RegistryHive::LocalMachine,
                                             "SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers", "HwSchMode"};
inline constexpr RegistryValueRef kGlobalTimerResolutionRequests{
    RegistryHive::LocalMachine, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel",
    "GlobalTimerResolutionRequests"};
inline constexpr RegistryValueRef kAutoGameModeEnabled{RegistryHive::CurrentUser, kGameBarPath, "AutoGameModeEnabled"};
inline constexpr RegistryValueRef kAllowAutoGameMode{RegistryHive::CurrentUser, kGameBarPath, "AllowAutoGameMode"};
inline constexpr RegistryValueRef kGameDvrEnabled{RegistryHive::CurrentUser, "System\\GameConfigStore",
                                                  "GameDVR_Enabled"};
inline constexpr RegistryValueRef kCurrentRecordingMode{
    RegistryHive::CurrentUser, "SOFTWARE\\Valve\\Steam\\GameRecording", "CurrentRecordingMode"};
inline constexpr RegistryValueRef kPowerMizerEnable{RegistryHive::LocalMachine, kNvTweakPath, "PowerMizerEnable"};

// The DWORDs that a tweak records under a fixed key.
inline constexpr std::array kFixedDwordValues = {
    kOverlayTestMode,   kHwSchMode,      kGlobalTimerResolutionRequests, kAutoGameModeEnabled,
    kAllowAutoGameMode, kGameDvrEnabled, kCurrentRecordingMode,          kPowerMizerEnable};

// The DWORDs recorded per network interface, below kInterfacesPath\<interface>.
inline constexpr std::array<std::string_view, 2> kInterfaceValueNames = {"TcpAckFrequency", "TCPNoDelay"};

// Windows stores these three as strings, not DWORDs, so they cannot join kFixedDwordValues.
inline constexpr std::array<std::string_view, 3> kMouseValueNames = {"MouseSpeed", "MouseThreshold1",
                                                                     "MouseThreshold2"};

// One word of a Layers value; the same value can hold other flags for that program, separated by
// blanks.
inline constexpr std::string_view kFullscreenFlag = "DISABLEDXMAXIMIZEDWINDOWEDMODE";

}  // namespace vh::optimizer
