#pragma once
// A file's size and the time it was created.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh::platform {

struct FileCreation {
    std::uint64_t size_bytes = 0;
    // Whole seconds since 1970, rounded down (negative before 1970): the birth
    // time, or the last write where the file system keeps no birth time.
    std::int64_t created_unix = 0;
};

// The regular file at `path`, never through a link at its name; nullopt for
// anything else, when the metadata cannot be read, and for a path holding NUL.
std::optional<FileCreation> regular_file_creation(const std::string& path);

class DataFolder;
// The same for the entry `name` of a folder of the program's own.
std::optional<FileCreation> regular_file_creation(const DataFolder& folder, std::string_view name);

}  // namespace vh::platform
