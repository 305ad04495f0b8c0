#include "commands/cs2/backups.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "lib/command.hpp"
#include "platform/env.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/files/file_created.hpp"
#include "platform/files/files.hpp"
#include "text/utf8.hpp"

namespace vh::cs2 {

namespace {

constexpr std::string_view backups_folder_name = "backups";

std::string data_root() {
    platform::Lookup root = platform::data_root();
    if (!root.ok()) throw CommandError("Cannot find app data dir: " + root.error);
    return root.value;
}

}  // namespace

std::optional<platform::DataFolder> open_backups_dir() {
    return platform::DataFolder::open(data_root(), backups_folder_name);
}

platform::DataFolder create_backups_dir() { return platform::DataFolder::create(data_root(), backups_folder_name); }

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

std::string copy_into_backups(const platform::HeldFile& source, const platform::DataFolder& folder,
                              std::uint64_t unix_seconds) {
    const std::string bytes = source.read();
    auto created = platform::create_unique_file(
        unix_seconds, [&](std::uint64_t n) { return folder.reach(backup_file_name(n)); },
        [&](std::uint64_t) { return bytes; }, source.attributes());
    return folder.path_of(backup_file_name(created.stamp));
}

std::optional<std::string> name_inside(const std::string& path, const platform::DataFolder& folder) {
    namespace fs = std::filesystem;
    const fs::path normal = fs::path(path).lexically_normal();
    const fs::path name = normal.filename();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    const fs::path parent = normal.parent_path();
    if (!folder.is(parent.empty() ? "." : parent.string())) return std::nullopt;
    return name.string();
}

std::vector<BackupFileInfo> list_backup_files(const platform::DataFolder& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(folder.reach(), ec);
    if (ec) throw CommandError("Failed to read backup directory: " + platform::os_error_text(ec.value()));

    std::vector<BackupFileInfo> out;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (!has_cfg_extension(name)) continue;
        std::optional<platform::FileCreation> facts = platform::regular_file_creation(folder.reach(name));
        if (!facts) continue;
        out.push_back({text::to_utf8_lossy(name), text::to_utf8_lossy(folder.path_of(name)), facts->size_bytes,
                       created_at_text(facts->created_unix)});
    }
    sort_newest_first(out);
    return out;
}

}  // namespace vh::cs2
