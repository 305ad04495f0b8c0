#include "commands/cs2/detection.hpp"

#include <algorithm>

#include "commands/cs2/install_layout.hpp"
#include "commands/cs2/library_folders.hpp"
#include "commands/cs2/steam_profiles.hpp"
#include "platform/files/file_status.hpp"
#include "platform/files/files.hpp"
#include "platform/paths.hpp"

namespace vh::cs2 {

namespace {

std::optional<std::string> find_game_folder(const std::string& steam_root) {
    if (std::string in_root = game_folder_in_library(steam_root); platform::path_exists(in_root)) return in_root;
    const auto library_list = platform::read_text_file(library_list_path(steam_root));
    if (!library_list) return std::nullopt;
    for (const std::string& library : read_library_folders(*library_list))
        if (std::string candidate = game_folder_in_library(library); platform::path_exists(candidate)) return candidate;
    return std::nullopt;
}

void add_profiles(Cs2Installation& answer, const std::optional<std::string>& steam_root) {
    if (steam_root) answer.steam_profiles = scan_steam_profiles(*steam_root);
    if (answer.steam_profiles.empty()) return;
    answer.steam_id = answer.steam_profiles.front().steam_id;
    answer.userdata_cfg_path = answer.steam_profiles.front().userdata_cfg_path;
}

}  // namespace

Cs2Installation detect_automatic(const std::vector<std::string>& steam_root_candidates) {
    Cs2Installation answer;
    const auto root = std::find_if(steam_root_candidates.begin(), steam_root_candidates.end(), platform::path_exists);
    if (root == steam_root_candidates.end()) return answer;
    if (auto game = find_game_folder(*root)) {
        answer.found = true;
        answer.cfg_path = game_cfg_folder(*game);
        answer.install_path = std::move(game);
    }
    add_profiles(answer, *root);
    return answer;
}

std::optional<Cs2Installation> detect_in_folder(const std::string& game_folder) {
    const auto executables = game_executables(game_folder);
    if (std::none_of(executables.begin(), executables.end(), platform::path_exists)) return std::nullopt;
    Cs2Installation answer;
    answer.found = true;
    answer.install_path = game_folder;
    answer.cfg_path = game_cfg_folder(game_folder);
    add_profiles(answer, find_steam_root_above(game_folder));
    return answer;
}

std::optional<std::string> find_steam_root_above(const std::string& folder) {
    constexpr int passes = 6;
    std::string current = folder;
    for (int pass = 0; pass < passes; ++pass) {
        if (platform::is_directory(userdata_folder(current))) return current;
        auto parent = platform::parent_path(current);
        if (!parent) return std::nullopt;
        current = std::move(*parent);
        if (std::string steam = platform::join_path(current, "Steam"); platform::is_directory(userdata_folder(steam)))
            return steam;
    }
    return std::nullopt;
}

}  // namespace vh::cs2
