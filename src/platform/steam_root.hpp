#pragma once
// Where a Linux Steam install keeps its root folder and its own ".steam" folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh::platform {

// One place Steam may be installed for this user.
struct SteamInstall {
    std::string root;  // holds steamapps and userdata
    std::string dot_steam;  // Steam's own folder for it: steam.pid, steam.pipe, registry.vdf
};

// In order of preference: the targets of <home>/.steam/steam and <home>/.steam/root
// (Steam's own pointers to the install it last ran), then the usual roots:
// native, Debian's package, Flatpak, Snap. Reads only those two links;
// existence is the caller's test.
std::vector<SteamInstall> steam_install_candidates(std::string_view home);

// The candidates of $HOME; none when HOME is unset, empty or not valid UTF-8.
std::vector<SteamInstall> steam_install_candidates();

// A folder holding steamapps or userdata: a stray or half-removed root holds neither.
bool looks_like_steam_root(const std::string& folder);

// Of the candidates that look like a Steam root, the one Steam ran from last:
// Steam writes steam.pid in its ".steam" folder when it starts and
// registry.vdf there when it exits, so a player who moved to another kind of
// install is not sent to the old one's files. On a tie, or when no Steam has
// left either file, the first in order.
std::optional<SteamInstall> find_steam_install(const std::vector<SteamInstall>& candidates);

}  // namespace vh::platform
