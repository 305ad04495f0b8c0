#pragma once
// Whole-file reads and writes with the system's error texts.
//
// Reads take regular files only (a FIFO, device or folder is a read error,
// never a hang) up to a size cap. Writes never truncate in place: the bytes go
// to a temporary file in the same folder, are flushed to disk and then take the
// target's name, so a full disk or a kill leaves the old or the new file whole.
// The player's modes, owners, read-only files and own links are respected.

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vh::platform {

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

// A file read from its start in pieces, by the rules of read_file: opening
// refuses what read_file refuses, and reading past the cap fails with EFBIG.
class FileReader {
public:
    // Throws FileError.
    explicit FileReader(const std::string& path, ReadLimits limits = {});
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

// How a write treats what holds the name it replaces.
struct WriteOptions {
    // A file the player edits (the default). A link at the name is followed as
    // editors do, and the file it leads to is replaced in its own folder, only
    // when every link on the way and that file are the running user's own; any
    // other link is refused ("Too many levels of symbolic links"), as is a
    // file without its owner's write bit ("Permission denied"). Otherwise (the
    // program's own files and copies) a link at the name is replaced, never
    // followed.
    bool players_file = true;
    // The mode and owner the file takes come from this file (a copy takes its
    // source's); when empty, from the regular file replaced.
    std::string attributes_from;
};

// The program's own files.
inline const WriteOptions own_file_write{false, {}};

// A copy of `source`: a link at the copy's name is replaced, and the copy
// takes the source's mode and owner.
inline WriteOptions copy_of(const std::string& source) { return {false, source}; }

// The file a write to the player's file `path` replaces (see WriteOptions):
// `path` itself, or the file its links lead to. Check it before reading a file
// to copy it, so nothing is copied out of a file that may not be written.
// Throws FileError.
std::string players_target(const std::string& path);

// Replaces the file whole (temporary file, fsync, rename), keeping the mode
// and owner of the file replaced (or taking `attributes_from`'s). Content
// beyond max_read_bytes is refused ("File too large"), since no reader could
// take it back. On failure the temporary file is removed and the target is
// left as it was. Throws FileError.
void write_file(const std::string& path, std::string_view bytes, const WriteOptions& options = {});

// Puts a complete new file at `path` without replacing anything: the bytes are
// written and flushed under a temporary name first, then linked into place
// (or, where the file system has no hard links, renamed without replacing, or
// renamed over an empty file created exclusively under the name). The mode and
// owner come from `attributes_from` when given. False when the name is taken
// (by any entry, links included); throws FileError for any other failure and
// for content beyond max_read_bytes.
bool write_new_file(const std::string& path, std::string_view bytes, const std::string& attributes_from = {});

// True for the name of a temporary file the writers above stage a file under
// ("." + name + ".tmp-" + six letters or digits): never the player's own file.
// Each write removes those its folder holds that no write touched for minutes.
bool is_staging_name(std::string_view file_name);

}  // namespace vh::platform
