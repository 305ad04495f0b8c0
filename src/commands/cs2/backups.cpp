/*
 * Copies a game file into one folder under names that carry a Unix second, and lists what lies
 * there. Callers first get a folder handle from open_backups_dir or create_backups_dir; copying,
 * name checking and listing then work through that handle. backup_file_name and backup_second_of
 * must stay exact inverses, because the seconds parsed from the folder's names decide which name
 * the next copy may take. The listing is wider than that scheme and takes other regular files with
 * the cfg extension too.
 */
#include "commands/cs2/backups.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <limits>
#include <set>

#include "lib/command.hpp"
#include "platform/env.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/files/file_created.hpp"
#include "platform/files/file_turns.hpp"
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
    // The last dot decides, so "a.b.cfg" passes, while ".cfg" has its dot at 0 and is refused. The
    // comparison is case-sensitive: "a.CFG" is refused.
    return dot != std::string_view::npos && dot > 0 && file_name.substr(dot + 1) == "cfg";
}

std::string created_at_text(std::int64_t created_unix) {
    return created_unix < 0 ? "unknown" : std::to_string(created_unix);
}

void sort_newest_first(std::vector<BackupFileInfo>& backups) {
    // Byte order matches time order between seconds with equally many digits:
    // autoexec_1700000001.cfg comes before autoexec_1700000000.cfg.
    std::sort(backups.begin(), backups.end(),
              [](const BackupFileInfo& a, const BackupFileInfo& b) { return a.filename > b.filename; });
}

std::optional<std::uint64_t> backup_second_of(std::string_view file_name) {
    constexpr std::string_view prefix = "autoexec_", suffix = ".cfg";
    // Prefix and suffix take 13 characters, so a name of 13 or fewer has no digits between them,
    // and the length passed to substr below would be zero or wrap around.
    if (file_name.size() <= prefix.size() + suffix.size() || !file_name.starts_with(prefix) ||
        !file_name.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits = file_name.substr(prefix.size(), file_name.size() - prefix.size() - suffix.size());
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;  // the writer's names carry no leading zero
    std::uint64_t seconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    // from_chars stops at the first non-digit without an error, so "12x" is caught only by
    // comparing `end`; a number too large for 64 bits is caught by `error`.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return seconds;
}

std::optional<std::uint64_t> free_backup_second(const std::set<std::uint64_t>& taken, std::uint64_t now) {
    for (std::uint64_t n = now;; ++n) {
        if (!taken.count(n)) return n;
        // Tested before the increment, so the search ends at the largest second instead of
        // wrapping to 0. With 100 and 101 taken and the clock at 100, the result is 102.
        if (n == std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
    }
}

std::string copy_into_backups(const platform::HeldFile& source, const platform::DataFolder& folder,
                              std::uint64_t unix_seconds) {
    const std::string bytes = source.read();
    // The name is chosen from one listing, which stays true while this copy
    // holds the folder's turn; a name someone else takes meanwhile is passed
    // over like the taken ones, without a second copy.
    const platform::FolderTurn turn(folder);
    std::set<std::uint64_t> taken;
    for (const std::string& name : folder.entry_names())
        if (const std::optional<std::uint64_t> seconds = backup_second_of(name)) taken.insert(*seconds);
    const std::string name = platform::write_new_file_named(
        folder, bytes, source.attributes(), [&](std::size_t) -> std::optional<std::string> {
            const std::optional<std::uint64_t> second = free_backup_second(taken, unix_seconds);
            if (!second) return std::nullopt;
            // Marking the second as taken moves a further call on to a later name, even when the
            // clash was not in the listing.
            taken.insert(*second);
            return backup_file_name(*second);
        });
    return folder.path_of(name);
}

std::optional<std::string> name_inside(const std::string& path, const platform::DataFolder& folder) {
    namespace fs = std::filesystem;
    // Purely textual: "b/x/../a.cfg" becomes "b/a.cfg" without touching the disk. A trailing slash
    // leaves an empty file name, refused below.
    const fs::path normal = fs::path(path).lexically_normal();
    const fs::path name = normal.filename();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    // The writer's own files waiting for their names are no backups.
    if (platform::is_staging_name(name.string()) || platform::is_placing_name(name.string())) return std::nullopt;
    const fs::path parent = normal.parent_path();
    // A bare file name has no parent, so the current directory is compared with the folder.
    if (!folder.is(parent.empty() ? "." : parent.string())) return std::nullopt;
    return name.string();
}

std::vector<BackupFileInfo> list_backup_files(const platform::DataFolder& folder) {
    std::vector<std::string> names;
    try {
        names = folder.entry_names();
    } catch (const platform::FileError& e) {
        throw CommandError(std::string("Failed to read backup directory: ") + e.what());
    }
    std::vector<BackupFileInfo> out;
    for (const std::string& name : names) {
        if (!has_cfg_extension(name)) continue;
        std::optional<platform::FileCreation> facts = platform::regular_file_creation(folder, name);
        // An entry without facts is left out, so one such file does not fail the whole listing.
        if (!facts) continue;
        // The lookup above used the raw name; only the reported text is converted, so a name that
        // is not valid UTF-8 is shown differently from how it is stored.
        out.push_back({text::to_utf8_lossy(name), text::to_utf8_lossy(folder.path_of(name)), facts->size_bytes,
                       created_at_text(facts->created_unix)});
    }
    sort_newest_first(out);
    return out;
}

}  // namespace vh::cs2
