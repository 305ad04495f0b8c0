#pragma once
// What the file system reports at a path, following links. A path holding
// NUL names nothing here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vh::platform {

struct FileStatus {
    bool is_directory = false;
    std::int64_t modified_unix = 0;  // last write, whole seconds since 1970 (negative before)
};

// nullopt when nothing can be reported at `path`.
std::optional<FileStatus> file_status(const std::string& path);

bool path_exists(const std::string& path);
bool is_directory(const std::string& path);

// The last write in whole seconds since 1970; nullopt when missing or before 1970.
std::optional<std::uint64_t> last_write_unix(const std::string& path);

// Names of a folder's entries ("." and ".." left out), in listing order;
// nullopt when the folder cannot be listed.
std::optional<std::vector<std::string>> list_directory(const std::string& path);

}  // namespace vh::platform
