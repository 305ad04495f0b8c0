#pragma once
// Whole-file reads and writes with the system's error texts.
//
// Reads take regular files only (a FIFO, device or folder is a read error,
// never a hang) up to a size cap. Writes never truncate in place: the bytes go
// to a temporary file in the same folder, are flushed to disk and then take the
// target's name, so a full disk or a kill leaves the old or the new file whole.

#include <cstddef>
#include <optional>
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

// A game or Steam text file: nullopt when missing, unreadable or not valid UTF-8.
std::optional<std::string> read_text_file(const std::string& path, ReadLimits limits = {});

// Replaces the file whole (temporary file, fsync, rename). A link at `path`
// is replaced, never written through. On failure the temporary file is removed
// and the target is left as it was. Throws FileError.
void write_file(const std::string& path, std::string_view bytes);

// Puts a complete new file at `path` without replacing anything: the bytes are
// written and flushed under a temporary name first, then linked into place.
// False when the name is taken (by any entry, links included); throws FileError
// for any other failure.
bool write_new_file(const std::string& path, std::string_view bytes);

}  // namespace vh::platform
