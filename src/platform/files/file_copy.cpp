/*
 * Copies whole files through held descriptors, and makes new files by trying one number after
 * another until a name is free.
 */
#include "platform/files/file_copy.hpp"

#include "platform/files/files.hpp"

namespace vh::platform {

void copy_file(const DataFolder& folder, std::string_view name, const std::string& to) {
    const HeldFile source(folder, name);
    const std::string bytes = source.read();
    HeldFile target(to);
    if (target.is(source)) return;
    target.replace(bytes);
}

CreatedFile create_unique_file(std::uint64_t first, const std::function<std::string(std::uint64_t)>& path_for,
                               const std::function<std::string(std::uint64_t)>& content_for,
                               const FileAttributes& attributes) {
    for (std::uint64_t stamp = first;; ++stamp) {
        std::string path = path_for(stamp);
        // False means only a taken name, other failures throw; with 7 and 8 taken, a start at 7
        // returns stamp 9.
        if (write_new_file(path, content_for(stamp), attributes)) return {path, stamp};
    }
}

}  // namespace vh::platform
