#pragma once
// Finding the game's folder, the Steam root and the Steam profiles.

#include <optional>
#include <string>
#include <vector>

#include "commands/cs2/config_records.hpp"

namespace vh::cs2 {

// The first candidate holding steamapps or userdata is the Steam root; the
// game is looked for under the root, then under each folder of its library
// list, a library that lists it as installed winning.
Cs2Installation detect_automatic(const std::vector<std::string>& steam_root_candidates);

// A folder the player picked as the game folder; nullopt when the game's
// executable is not under it. The Steam root is looked for above it.
std::optional<Cs2Installation> detect_in_folder(const std::string& game_folder);

// Walks up from `folder` in at most six passes: a folder holding "userdata" is
// the root, and so is a "Steam" folder holding one beside a folder on the way.
std::optional<std::string> find_steam_root_above(const std::string& folder);

}  // namespace vh::cs2
