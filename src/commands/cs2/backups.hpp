#pragma once
// The backups folder of autoexec copies: where it is, how copies are named and
// how the listing is ordered.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "json/codec.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/files/files.hpp"

namespace vh::cs2 {

struct BackupFileInfo {
    std::string filename;
    std::string path;
    std::uint64_t size_bytes = 0;
    std::string created_at;  // unix seconds in decimal, or "unknown" before 1970
};
VH_JSON_RECORD(BackupFileInfo, filename, path, size_bytes, created_at)

// <app data dir>/backups, opened without following links: nullopt when it
// does not exist yet. Throws CommandError "Cannot find app data dir: " + cause
// when there is no data folder to look in, platform::FileError when the folder
// cannot be opened (a link there included).
std::optional<platform::DataFolder> open_backups_dir();

// The same, creating the folder and its missing parents. Throws as above.
platform::DataFolder create_backups_dir();

// "autoexec_" + seconds + ".cfg".
std::string backup_file_name(std::uint64_t unix_seconds);

// The extension (text after the last dot, none when the only dot leads the
// name) is exactly "cfg".
bool has_cfg_extension(std::string_view file_name);

std::string created_at_text(std::int64_t created_unix);

// By file name, descending in byte order: the newest copy first.
void sort_newest_first(std::vector<BackupFileInfo>& backups);

// The seconds of a backup's name "autoexec_" + seconds + ".cfg"; nullopt for
// any other name.
std::optional<std::uint64_t> backup_second_of(std::string_view file_name);

// The second a new backup is named after when the clock reads `now`: `now`
// when no backup has it, else the first free second after it, so the newest
// copy always carries the newest name and the list shows it first. nullopt
// when none is left.
std::optional<std::uint64_t> free_backup_second(const std::set<std::uint64_t>& taken, std::uint64_t now);

// Copies the file held as `source` (the one the write that follows replaces,
// so nothing is copied out of a file that may not be written) into `folder`
// under the name free_backup_second gives for `unix_seconds`. The copy is
// staged once and the name is chosen from one listing, however many names are
// taken; nothing existing is replaced; the copy takes the source's mode and
// owner. Throws platform::FileError.
std::string copy_into_backups(const platform::HeldFile& source, const platform::DataFolder& folder,
                              std::uint64_t unix_seconds);

// The file name of `path` when it names an entry directly inside `folder`
// (its parent, "." and links followed, is that very folder) and is none of the
// writer's own files waiting for their names.
std::optional<std::string> name_inside(const std::string& path, const platform::DataFolder& folder);

// Every regular file of `folder` with the extension "cfg" whose metadata can
// be read, newest first. Throws CommandError "Failed to read backup directory: " + cause.
std::vector<BackupFileInfo> list_backup_files(const platform::DataFolder& folder);

}  // namespace vh::cs2
