#pragma once
// Where a Linux Steam install keeps its root folder.

#include <string>
#include <vector>

namespace vh::platform {

// In order of preference: $HOME/.local/share/Steam, $HOME/.steam/steam (usually
// a link to the first), the Flatpak install's root. Empty when HOME is unset or
// not valid UTF-8. Existence is the caller's test.
std::vector<std::string> steam_root_candidates();

}  // namespace vh::platform
