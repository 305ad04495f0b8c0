#pragma once
// The one safe writer, and the reads beside it. Every write of a player's or
// the program's own file goes through here; linux/ holds what another system
// would replace. The rules, each with the function that keeps it:
//
// - Nothing is truncated in place. The bytes are written, given their mode and
//   flushed under a staging name in the target's folder (StagedFile), and only
//   then take the name (HeldFile::replace, place_without_replacing); a failure
//   removes the staging file and leaves the target as it was.
// - A file is checked and used through one descriptor. HeldFile walks the path
//   once and holds the folder and the file open: exists, read, attributes, is
//   and replace never look the path up again. Readers take regular files only,
//   judged by fstat of what they opened (read_file, FileReader).
// - Links. Every path written, copied or made is walked one entry at a time
//   without following (walk_folder, walk_entry); a link on the way is followed
//   only when it belongs to the running user or to root, at most 40
//   (judge_link), else ELOOP; a link of the proc file system leads to the
//   object it holds open. A player's file
//   reached through links must be the running user's own (walk_players_entry);
//   one without its owner's write bit is refused (HeldFile). At the name of a
//   copy or of the program's own file a link is replaced, never followed; for a
//   new name it counts as taken. The data folder's subfolders are opened
//   without following links, its root by path (DataFolder::open, create);
//   OpenFolder removes a link as a link. Reads follow links unless told not to
//   (ReadLimits::follow_links).
// - New names never replace anything (write_new_file, create_unique_file): a
//   hard link, else a no-replace rename, else an exclusive claim under the
//   folder's lock, the staged file first renamed to the pending name
//   .varnholt-placing-<name>.pending (place_without_replacing). A kill never
//   leaves a claim listed as a file: opening a data subfolder
//   (finish_interrupted_placements) and every sweep finish the placement, or
//   drop the pending file when another file holds the name (finish_placement).
//   Only the running user's own regular file with one link is finished, and a
//   finish that fails takes back the claim it made; the pending names are
//   never listed or restored (is_placing_name).
// - Staging names are .varnholt-staging- and 24 random letters and digits
//   (is_staging_name). Each write sweeps its folder (sweep_stale_staging): it
//   removes only regular files of exactly that form untouched for 10 minutes,
//   and finishes pending placements instead of removing them.
// - Caps. Reads stop at their cap, max_read_bytes (64 MiB) unless a smaller one
//   is given, with EFBIG; no write takes more than the readers take back
//   (write_file, write_new_file, HeldFile::replace, check_readable_size). Paths
//   holding NUL are refused before any system call (holds_nul).
// - Modes and owners. A replaced file keeps its mode and owner and a copy takes
//   its source's (copy_of); such a file is staged 0600 and then given its owner
//   (else at least its group) and its permission bits, never set-id or sticky
//   bits (attributes_of, give_attributes). A new file of unknown attributes,
//   like every new folder, takes what the umask leaves.
// - Folder syncs. A folder is flushed after a name is put in it
//   (HeldFile::replace, write_new_file, finish_placement), and each new folder
//   into its parent before anything is written into it (create_folders,
//   DataFolder::create; sync_folder_entries).
// - The program's own folders are reached by descriptor: the functions that
//   take a DataFolder and a plain name open through the folder held open; no
//   path text is made from a descriptor.
// - One writer per file, in the process and in every copy of the program: a
//   command's read, copy and rewrite of a file hold its turn (FileTurn), and
//   what lists a folder and then adds to it by what it found holds the
//   folder's (FolderTurn); across processes both are the folder's lock.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files/file_attributes.hpp"

namespace vh::platform {

class DataFolder;
struct WalkedEntry;

// "<strerror text> (os error N)".
std::string os_error_text(int code);

class FileError : public std::runtime_error {
public:
    FileError(int code, std::string message) : std::runtime_error(std::move(message)), code(code) {}
    int code;
};

// The largest game, Steam, session or rollback file read.
inline constexpr std::size_t max_read_bytes = std::size_t(64) << 20;

struct ReadLimits {
    std::size_t max_bytes = max_read_bytes;
    // The program's own files (backups, sessions, rollback files, the store)
    // are never links, so a link planted at such a name is refused.
    bool follow_links = true;
};

inline constexpr ReadLimits own_file{max_read_bytes, false};

// The file's bytes; throws FileError with os_error_text ("Not a regular file"
// for a FIFO, device or socket; EFBIG beyond the cap).
std::string read_file(const std::string& path, ReadLimits limits = {});
// The same for the file `name` of a folder of the program's own (a plain name:
// EINVAL for one holding '/'), opened through the folder.
std::string read_file(const DataFolder& folder, std::string_view name, ReadLimits limits = own_file);

// A file read from its start in pieces, by the rules of read_file: opening
// refuses what read_file refuses, and reading past the cap fails with EFBIG.
class FileReader {
public:
    // Throws FileError.
    explicit FileReader(const std::string& path, ReadLimits limits = {});
    // The file `name` of a folder of the program's own.
    FileReader(const DataFolder& folder, std::string_view name, ReadLimits limits = own_file);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Fills `into` from the file's next bytes; fewer only where the file ends
    // (none past it). Throws FileError.
    std::size_t read(std::span<char> into);

private:
    int fd_;
    std::size_t cap_;
    std::size_t done_ = 0;
};

// A game or Steam text file: nullopt when missing, unreadable or not valid UTF-8.
std::optional<std::string> read_text_file(const std::string& path, ReadLimits limits = {});
std::optional<std::string> read_text_file(const DataFolder& folder, std::string_view name,
                                          ReadLimits limits = own_file);

// True when `path` holds NUL. The system would cut such a path there, so it
// names nothing: every function here refuses it before any system call
// (EINVAL, or "missing" where a function answers that).
inline bool holds_nul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

// True when `path` could name a file: it holds no NUL and is shorter than the
// system's longest path, beyond which every call fails. A caller answers a path
// that cannot name a file as a missing one, before building other paths from it.
bool can_name_file(std::string_view path);

// A file found and opened once, to be read, copied or replaced: what is read,
// copied and checked of it is the very file whose name a write then takes,
// whatever is done meanwhile to the links and folders on its path.
//
// For a player's file (the default) a link at the name is followed as editors
// do, and the file it leads to is replaced in its own folder, only when every
// link on the way belongs to the running user or to root and that file is the
// running user's own; any other link is refused ("Too many levels of symbolic
// links"), as is a file without its owner's write bit ("Permission denied").
// For the program's own files and copies a link at the name is replaced,
// never followed. Links on the way to the folder are judged alike for both.
class HeldFile {
public:
    // Throws FileError.
    explicit HeldFile(const std::string& path, bool players_file = true);
    // The program's own file `name` (a plain name) of `folder`.
    HeldFile(const DataFolder& folder, std::string_view name);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Whether an entry stands at the name (a file, or another kind).
    bool exists() const { return exists_; }
    // The file's bytes by the rules of read_file. Throws FileError.
    std::string read(std::size_t max_bytes = max_read_bytes) const;
    // Its mode and owner; unknown unless it is a regular file.
    const FileAttributes& attributes() const { return attributes_; }
    // Whether `other` was opened on this very file.
    bool is(const HeldFile& other) const;
    // Replaces it whole (temporary file, fsync, rename in its folder), keeping
    // its mode and owner, or taking `attributes` when they are known. Content
    // beyond max_read_bytes is refused ("File too large"). On failure the
    // temporary file is removed and the file is left as it was. Throws
    // FileError.
    void replace(std::string_view bytes, const FileAttributes& attributes = {});

private:
    HeldFile(WalkedEntry entry, bool players_file);

    int folder_;
    std::string name_;
    int file_ = -1;  // open for reading, or -1
    int open_error_ = 0;  // why it is not open, for an entry that exists
    bool exists_ = false;
    FileAttributes attributes_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// How a write treats what holds the name it replaces (see HeldFile).
struct WriteOptions {
    bool players_file = true;
    // The mode and owner the file takes (a copy takes its source's); when
    // unknown, those of the regular file replaced.
    FileAttributes attributes;
};

// The program's own files.
inline const WriteOptions own_file_write{false, {}};

// A copy of `source`: a link at the copy's name is replaced, and the copy
// takes the source's mode and owner.
inline WriteOptions copy_of(const HeldFile& source) { return {false, source.attributes()}; }

// HeldFile(path, options.players_file).replace(bytes, options.attributes),
// the size refused before anything is looked at. Throws FileError.
void write_file(const std::string& path, std::string_view bytes, const WriteOptions& options = {});
// The program's own file `name` of `folder`, replaced whole (a link there is
// replaced, never followed).
void write_file(const DataFolder& folder, std::string_view name, std::string_view bytes);

// Puts a complete new file at `path` without replacing anything: the bytes are
// written and flushed under a temporary name first, then put in place (see
// linux/file_placement.hpp). A new file takes the mode the umask leaves, or
// `attributes` when known. False when the name is taken (by any entry, links
// included); throws FileError for any other failure and for content beyond
// max_read_bytes.
bool write_new_file(const std::string& path, std::string_view bytes, const FileAttributes& attributes = {});
bool write_new_file(const DataFolder& folder, std::string_view name, std::string_view bytes,
                    const FileAttributes& attributes = {});

// Puts a complete new file holding `bytes` in `folder` under the first name
// `name_for(attempt)` gives (attempt 0, 1, ...) that no entry holds, and
// answers that name. The bytes are written and flushed once, under a staging
// name; each name is then tried by one link (or no-replace rename), so trying
// taken names costs next to nothing, and nothing is ever replaced. A new file
// takes the mode the umask leaves, or `attributes` when known. Throws
// FileError: EEXIST when `name_for` answers nullopt, the names running out.
std::string write_new_file_named(const DataFolder& folder, std::string_view bytes, const FileAttributes& attributes,
                                 const std::function<std::optional<std::string>(std::size_t attempt)>& name_for);

// True for the name of a temporary file the writers above stage a file under:
// the program's own mark and a long random part, never the player's own file.
// Each write removes those its folder holds that no write touched for minutes.
bool is_staging_name(std::string_view file_name);

// True for the name a new file waits under while its name is claimed, where
// hard links are missing: .varnholt-placing-<name>.pending.
bool is_placing_name(std::string_view file_name);

}  // namespace vh::platform
