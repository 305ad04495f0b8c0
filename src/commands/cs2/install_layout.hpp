#pragma once
// Where Steam and the game keep their folders and files, relative to each other.

#include <array>
#include <string>
#include <string_view>

#include "platform/env.hpp"

namespace vh::cs2 {

inline std::string library_list_path(std::string_view steam_root) {
    return platform::join_path(platform::join_path(steam_root, "steamapps"), "libraryfolders.vdf");
}

inline std::string game_folder_in_library(std::string_view library) {
    return platform::join_path(platform::join_path(platform::join_path(library, "steamapps"), "common"),
                               "Counter-Strike Global Offensive");
}

// Steam's record of the game installed in a library.
inline std::string game_manifest_in_library(std::string_view library) {
    return platform::join_path(platform::join_path(library, "steamapps"), "appmanifest_730.acf");
}

inline std::string game_cfg_folder(std::string_view game_folder) {
    return platform::join_path(platform::join_path(platform::join_path(game_folder, "game"), "csgo"), "cfg");
}

// The native Linux build's executable, then the Windows one (run through a
// compatibility layer); either marks a game folder.
inline std::array<std::string, 2> game_executables(std::string_view game_folder) {
    const std::string bin = platform::join_path(platform::join_path(game_folder, "game"), "bin");
    return {platform::join_path(platform::join_path(bin, "linuxsteamrt64"), "cs2"),
            platform::join_path(platform::join_path(bin, "win64"), "cs2.exe")};
}

inline std::string userdata_folder(std::string_view steam_root) { return platform::join_path(steam_root, "userdata"); }

// <user folder>/730/local/cfg
inline std::string user_cfg_folder(std::string_view user_folder) {
    return platform::join_path(platform::join_path(platform::join_path(user_folder, "730"), "local"), "cfg");
}

// The per-user files whose newest write time dates a profile.
inline constexpr std::array<std::string_view, 3> timed_settings_files = {"cs2_user_convars_0_slot0.vcfg",
                                                                         "cs2_user_keys_0_slot0.vcfg", "cs2_video.txt"};

}  // namespace vh::cs2
