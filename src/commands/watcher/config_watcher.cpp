/*
 * Picks the configuration folders to watch and turns change notifications into page events. The
 * start command passes the folders to a directory watcher, whose callback then runs
 * on_config_file_event for each notification. No state is kept between calls.
 */
#include "commands/watcher/config_watcher.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/files/file_status.hpp"
#include "platform/files/files.hpp"
#include "text/utf8.hpp"

namespace vh::watcher {

std::vector<std::string> folders_to_watch(const std::string& cfg_path, const std::string& userdata_cfg_path) {
    namespace fs = std::filesystem;
    std::vector<std::string> folders;
    for (const std::string& path : {cfg_path, userdata_cfg_path}) {
        std::error_code ec;
        if (path.empty() || !platform::is_directory(path)) continue;
        // Canonical paths make two spellings of one folder compare equal below, so it is not
        // watched twice.
        fs::path canonical = fs::canonical(path, ec);
        std::string folder = ec ? path : canonical.string();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}

void on_config_file_event(EventSink& events, const platform::DirectoryChange& change) {
    if (change.is_error) return;
    switch (change.kind) {
        case platform::ChangeKind::create:
        case platform::ChangeKind::modify:
        // Both halves of a rename pass, so a file saved under a staging name is reported when it
        // is renamed to its final one.
        case platform::ChangeKind::rename_from:
        case platform::ChangeKind::rename_to:
            break;
        default:
            return;
    }
    for (const std::string& path : change.paths) {
        const std::string name = std::filesystem::path(path).filename().string();
        // A file being written is reported once it takes its own name.
        if (platform::is_staging_name(name)) continue;
        // Creations and renames are also sent as "modify". The name is converted because file
        // names need not be valid UTF-8.
        ConfigChangedPayload payload{text::to_utf8_lossy(name), "modify"};
        try {
            events.emit(config_changed_event, json::to_text(payload));
        } catch (...) {
            // A failed send does not stop the next one.
        }
    }
}

}  // namespace vh::watcher
