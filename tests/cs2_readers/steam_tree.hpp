#pragma once
// Builds Steam and game folders the way a Linux Steam install lays them out.

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"

namespace vh::test {

inline const std::string game_dir_name = "Counter-Strike Global Offensive";

// <library>/steamapps/common/<game> with the Linux executable; gives the game folder.
inline std::filesystem::path make_game(const TempDir& dir, const std::string& library) {
    const std::string game = library + "/steamapps/common/" + game_dir_name;
    dir.write(game + "/game/bin/linuxsteamrt64/cs2", "");
    return dir.path() / game;
}

// <root>/userdata/<id>/730/local/cfg, optionally with one timed settings file.
inline std::filesystem::path make_user(const TempDir& dir, const std::string& root, const std::string& id) {
    const std::filesystem::path cfg = dir.path() / root / "userdata" / id / "730/local/cfg";
    std::filesystem::create_directories(cfg);
    return cfg;
}

inline void set_mtime(const std::filesystem::path& file, std::int64_t unix_seconds) {
    const timespec times[2] = {{unix_seconds, 0}, {unix_seconds, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

inline std::filesystem::path make_timed_file(const TempDir& dir, const std::filesystem::path& user_cfg,
                                             const char* name, std::int64_t unix_seconds) {
    const auto file = dir.write((user_cfg / name).lexically_relative(dir.path()).string(), "\"x\"\n{\n}\n");
    set_mtime(file, unix_seconds);
    return file;
}

}  // namespace vh::test
