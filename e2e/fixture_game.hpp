// The game and one Steam profile as the real-window flows lay them out in a
// temporary home: the game's executable and the profile's config folder.
#pragma once

#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"

namespace vh::e2e {

inline const std::string game_folder = ".local/share/Steam/steamapps/common/Counter-Strike Global Offensive";
inline const std::string autoexec_file = game_folder + "/game/csgo/cfg/autoexec.cfg";
inline const std::string profile_cfg_folder = ".local/share/Steam/userdata/42/730/local/cfg";

// Installs the game (its executable) and the profile folder; answers the game's cfg folder.
inline std::filesystem::path install_fixture_game(const test::TempDir& home) {
    home.write(game_folder + "/game/bin/linuxsteamrt64/cs2", "");
    const auto cfg = home.path() / game_folder / "game/csgo/cfg";
    std::filesystem::create_directories(cfg);
    std::filesystem::create_directories(home.path() / profile_cfg_folder);
    return cfg;
}

}  // namespace vh::e2e
