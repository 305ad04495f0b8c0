#pragma once
// The rollback folder: one pretty-printed file per applied tweak, newest first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/optimizer/backup_records.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/files/file_turns.hpp"

namespace vh::optimizer {

// <app data dir>/optimizer-backups, opened without following links: nullopt
// when it does not exist yet; creates nothing. Throws CommandError
// "Cannot find app data dir: " + the lookup's error, or the file system's text
// when the folder cannot be opened (a link there included).
std::optional<platform::DataFolder> open_optimizer_backups_dir();

// Every character that is no ASCII letter or digit becomes one "_".
std::string clean_label(std::string_view label);

// seconds + "_" + cleaned label + ".json".
std::string backup_file_name(std::uint64_t seconds, std::string_view label);

// A rollback file just written, with the folder it was written into held open.
struct SavedBackup {
    platform::DataFolder folder;
    std::string name;
    std::string path() const { return folder.path_of(name); }
};

// Writes a new rollback file; throws CommandError with the failure's text. The
// file is created exclusively, in a second no other file of the folder
// carries, so a save never replaces a file and never ties with one.
SavedBackup save_optimizer_backup(std::string_view label, std::vector<OptimizerBackupEntry> entries);

// Removes a rollback file saved for a change that was then not made at all,
// so the newest rollback file stays the newest real change. It is removed from
// the folder it was written into, whatever is put at that folder's path since.
void discard_optimizer_backup(const SavedBackup& saved);

struct ListedBackup {
    std::string path;  // as shown to the player
    std::string filename;  // last component
    OptimizerBackup backup;
};

// Readable rollback files, newest created_at_unix first (files with the same
// second in file-name order); a missing folder gives none. Throws CommandError.
std::vector<ListedBackup> list_optimizer_backups();

// The rollback folder's turn, which every copy of the program honours, so a
// rollback lists, replays and removes as one step; none when the folder does
// not exist (there is nothing to roll back). Throws CommandError when the
// folder cannot be opened or locked.
std::optional<platform::FolderTurn> take_rollback_turn();

// Removes the rollback file `filename`; nothing when it is gone already.
// Throws CommandError with the file system's text.
void remove_optimizer_backup(const std::string& filename);

}  // namespace vh::optimizer
