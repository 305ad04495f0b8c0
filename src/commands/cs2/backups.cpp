#include "commands/cs2/backups.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "lib/command.hpp"
#include "platform/env.hpp"
#include "platform/file_copy.hpp"
#include "platform/file_created.hpp"
#include "platform/file_status.hpp"
#include "platform/files.hpp"
#include "text/utf8.hpp"

namespace vh::cs2 {

std::string backups_dir() {
    platform::Lookup data = platform::app_data_dir();
    if (!data.ok()) throw CommandError("Cannot find app data dir: " + data.error);
    return platform::join_path(data.value, "backups");
}

std::string backup_file_name(std::uint64_t unix_seconds) { return "autoexec_" + std::to_string(unix_seconds) + ".cfg"; }

bool has_cfg_extension(std::string_view file_name) {
    std::size_t dot = file_name.rfind('.');
    return dot != std::string_view::npos && dot > 0 && file_name.substr(dot + 1) == "cfg";
}

std::string created_at_text(std::int64_t created_unix) {
    return created_unix < 0 ? "unknown" : std::to_string(created_unix);
}

void sort_newest_first(std::vector<BackupFileInfo>& backups) {
    std::sort(backups.begin(), backups.end(),
              [](const BackupFileInfo& a, const BackupFileInfo& b) { return a.filename > b.filename; });
}

std::string copy_into_backups(const std::string& source, const std::string& folder, std::uint64_t unix_seconds) {
    // Read where the write that follows would go: a link the player may not
    // write through is not copied from either.
    const std::string file = platform::players_target(source);
    std::string bytes = platform::read_file(file);
    auto created = platform::create_unique_file(
        unix_seconds, [&](std::uint64_t n) { return platform::join_path(folder, backup_file_name(n)); },
        [&](std::uint64_t) { return bytes; }, file);
    return created.path;
}

bool is_directly_inside(const std::string& path, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path name = fs::path(path).lexically_normal().filename();
    if (name.empty() || name == "." || name == "..") return false;
    std::error_code ec;
    const fs::path parent = fs::weakly_canonical(fs::path(path).lexically_normal().parent_path(), ec);
    if (ec) return false;
    const fs::path wanted = fs::weakly_canonical(folder, ec);
    return !ec && parent == wanted;
}

std::vector<BackupFileInfo> list_backup_files(const std::string& folder) {
    namespace fs = std::filesystem;
    if (!platform::path_exists(folder)) return {};

    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) throw CommandError("Failed to read backup directory: " + platform::os_error_text(ec.value()));

    std::vector<BackupFileInfo> out;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (!has_cfg_extension(name)) continue;
        std::string path = platform::join_path(folder, name);
        std::optional<platform::FileCreation> facts = platform::file_creation(path);
        if (!facts) continue;
        out.push_back({text::to_utf8_lossy(name), text::to_utf8_lossy(path), facts->size_bytes,
                       created_at_text(facts->created_unix)});
    }
    sort_newest_first(out);
    return out;
}

}  // namespace vh::cs2
