/*
 * Lists the Steam users under userdata that have a cfg folder for the game. Each folder name
 * becomes a cfg path, is kept if that path exists, and is dated by its newest settings file before
 * the list is sorted. Files are reached through the names as listed; the UTF-8 copies only go into
 * the result.
 */
#include "commands/cs2/steam_profiles.hpp"

#include <algorithm>

#include "commands/cs2/install_layout.hpp"
#include "platform/files/file_status.hpp"
#include "text/utf8.hpp"

namespace vh::cs2 {

namespace {

std::optional<std::uint64_t> newest_settings_write(const std::string& cfg_folder) {
    std::optional<std::uint64_t> newest;
    for (const std::string_view file : timed_settings_files) {
        const auto written = platform::last_write_unix(platform::join_path(cfg_folder, file));
        // A file without a time is skipped, so the result is empty only if none has one.
        if (written && (!newest || *written > *newest)) newest = written;
    }
    return newest;
}

}  // namespace

std::vector<SteamProfile> scan_steam_profiles(const std::string& steam_root) {
    const std::string userdata = userdata_folder(steam_root);
    const auto entries = platform::list_directory(userdata);
    if (!entries) return {};
    std::vector<SteamProfile> profiles;
    for (const std::string& name : *entries) {
        // A plain file in userdata has no cfg folder below it, so it drops out here too.
        const std::string cfg_folder = user_cfg_folder(platform::join_path(userdata, name));
        if (!platform::path_exists(cfg_folder)) continue;
        profiles.push_back(
            {text::to_utf8_lossy(name), text::to_utf8_lossy(cfg_folder), newest_settings_write(cfg_folder)});
    }
    sort_profiles(profiles);
    return profiles;
}

void sort_profiles(std::vector<SteamProfile>& profiles) {
    std::stable_sort(profiles.begin(), profiles.end(), [](const SteamProfile& a, const SteamProfile& b) {
        if (a.last_modified_unix != b.last_modified_unix) {
            // Two missing times compare equal above, so at most one is missing here: times 200,
            // none, 100 sort as 200, 100, none.
            if (!a.last_modified_unix || !b.last_modified_unix) return a.last_modified_unix.has_value();
            return *a.last_modified_unix > *b.last_modified_unix;
        }
        return a.steam_id < b.steam_id;
    });
}

}  // namespace vh::cs2
