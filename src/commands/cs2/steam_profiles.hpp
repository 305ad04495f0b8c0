#pragma once
// The Steam users that have a configuration folder for the game.

#include <string>
#include <vector>

#include "commands/cs2/config_records.hpp"

namespace vh::cs2 {

// Every folder under <steam root>/userdata holding 730/local/cfg, sorted by
// sort_profiles. Whatever cannot be read is left out; never fails.
std::vector<SteamProfile> scan_steam_profiles(const std::string& steam_root);

// Stable: newest first, profiles without a time last, ties by steam_id in byte order.
void sort_profiles(std::vector<SteamProfile>& profiles);

}  // namespace vh::cs2
