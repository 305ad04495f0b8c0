#pragma once
// Copies of whole files: plain copies over a target, and new files under a
// name no other file holds yet.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vh::platform {

// Copies `from` over `to` (created or truncated). The source is read whole
// first, so a failed read leaves the target untouched; a target that is the
// source itself is left as it is. Throws FileError.
void copy_file(const std::string& from, const std::string& to);

struct CreatedFile {
    std::string path;
    std::uint64_t stamp;  // the number the name was made from
};

// Creates a new file `path_for(n)` for the first n from `first` on whose name
// is free (the file is created exclusively, so no existing file is ever
// replaced) and writes `content_for(n)` into it. A failed write removes the
// new file. Throws FileError.
CreatedFile create_unique_file(std::uint64_t first, const std::function<std::string(std::uint64_t)>& path_for,
                               const std::function<std::string(std::uint64_t)>& content_for);

}  // namespace vh::platform
