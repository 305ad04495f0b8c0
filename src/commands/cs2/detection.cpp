/*
 * Finds the game in one of two directions and attaches the Steam profiles to the result. The
 * automatic way goes down from a Steam root through its libraries to the game; the picked-folder
 * way starts at the game and climbs to the root. Both end in the same profile step, so the answer
 * has the same shape either way.
 */
#include "commands/cs2/detection.hpp"

#include <algorithm>

#include "commands/cs2/install_layout.hpp"
#include "commands/cs2/library_folders.hpp"
#include "commands/cs2/steam_profiles.hpp"
#include "platform/files/file_status.hpp"
#include "platform/files/files.hpp"
#include "platform/paths.hpp"
#include "platform/steam_root.hpp"

namespace vh::cs2 {

namespace {

// Steam leaves the folder of an uninstalled game behind, so the library that
// lists the game as installed (or holds its manifest) wins over one where its
// folder is merely present.
std::optional<std::string> find_game_folder(const std::string& steam_root) {
    // The root comes first and unlisted, since the library list may be unreadable. If the list
    // names the root again, that second entry can still win through its own flag.
    std::vector<LibraryEntry> libraries = {{steam_root, false}};
    if (const auto library_list = platform::read_text_file(library_list_path(steam_root)))
        for (LibraryEntry& entry : read_library_entries(*library_list)) libraries.push_back(std::move(entry));
    // First folder found without proof of installation, returned only when no library offers a
    // better one.
    std::optional<std::string> present;
    for (const LibraryEntry& library : libraries) {
        std::string candidate = game_folder_in_library(library.folder);
        if (!platform::path_exists(candidate)) continue;
        if (library.lists_game || platform::path_exists(game_manifest_in_library(library.folder))) return candidate;
        if (!present) present = std::move(candidate);
    }
    return present;
}

void add_profiles(Cs2Installation& answer, const std::optional<std::string>& steam_root) {
    if (steam_root) answer.steam_profiles = scan_steam_profiles(*steam_root);
    // Without profiles the id and path stay null, and front() below needs a non-empty list.
    if (answer.steam_profiles.empty()) return;
    answer.steam_id = answer.steam_profiles.front().steam_id;
    answer.userdata_cfg_path = answer.steam_profiles.front().userdata_cfg_path;
}

}  // namespace

Cs2Installation detect_automatic(const std::vector<std::string>& steam_root_candidates) {
    Cs2Installation answer;
    const auto root =
        std::find_if(steam_root_candidates.begin(), steam_root_candidates.end(), platform::looks_like_steam_root);
    // The default answer has found false and no profiles. When a root exists but the game does
    // not, the profiles are still filled in.
    if (root == steam_root_candidates.end()) return answer;
    if (auto game = find_game_folder(*root)) {
        answer.found = true;
        // Built before the move on the next line empties the game's path.
        answer.cfg_path = game_cfg_folder(*game);
        answer.install_path = std::move(game);
    }
    add_profiles(answer, *root);
    return answer;
}

std::optional<Cs2Installation> detect_in_folder(const std::string& game_folder) {
    if (!platform::can_name_file(game_folder)) return std::nullopt;
    const auto executables = game_executables(game_folder);
    if (std::none_of(executables.begin(), executables.end(), platform::path_exists)) return std::nullopt;
    Cs2Installation answer;
    answer.found = true;
    answer.install_path = game_folder;
    answer.cfg_path = game_cfg_folder(game_folder);
    // A missing Steam root leaves only the profile fields empty; the game still counts as found.
    add_profiles(answer, find_steam_root_above(game_folder));
    return answer;
}

// For <root>/steamapps/common/<game> the passes test the game folder, "common", "steamapps" and
// then the root, which the fourth pass returns. The sixth pass tests the folder five levels up,
// then a "Steam" folder inside the sixth.
std::optional<std::string> find_steam_root_above(const std::string& folder) {
    constexpr int passes = 6;
    std::string current = folder;
    for (int pass = 0; pass < passes; ++pass) {
        if (platform::is_directory(userdata_folder(current))) return current;
        auto parent = platform::parent_path(current);
        // The top of the path is reached before the passes run out.
        if (!parent) return std::nullopt;
        current = std::move(*parent);
        if (std::string steam = platform::join_path(current, "Steam"); platform::is_directory(userdata_folder(steam)))
            return steam;
    }
    return std::nullopt;
}

}  // namespace vh::cs2
