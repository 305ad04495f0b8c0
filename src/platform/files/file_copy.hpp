#pragma once
// Copies of whole files: plain copies over a target, and new files under a
// name no other file holds yet.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/files/files.hpp"

namespace vh::platform {

class DataFolder;

// Copies the program's own file `name` of `folder` (a link there is refused)
// over the player's file `to` through the safe writer (its links, mode and
// owner treated as write_file does). The source is read whole first, so a
// failed read leaves the target untouched; a target that is the source itself
// (the same file opened) is left as it is. Throws FileError.
void copy_file(const DataFolder& folder, std::string_view name, const std::string& to);

struct CreatedFile {
    std::string path;
    std::uint64_t stamp;  // the number the name was made from
};

// Puts a new file `path_for(n)` holding `content_for(n)` in place for the
// first n from `first` on whose name is free. The file is complete before it
// takes its name and no existing file is ever replaced; it takes the mode and
// owner `attributes` when known (see write_new_file). Throws FileError.
CreatedFile create_unique_file(std::uint64_t first, const std::function<std::string(std::uint64_t)>& path_for,
                               const std::function<std::string(std::uint64_t)>& content_for,
                               const FileAttributes& attributes = {});

}  // namespace vh::platform
