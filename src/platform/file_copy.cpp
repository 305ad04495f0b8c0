/*
 * Builds file copies on read_file, write_file and write_new_file, which do the staging and
 * placing.
 */
#include "platform/file_copy.hpp"

#include <sys/stat.h>

#include "platform/files.hpp"

namespace vh::platform {
namespace {

// Compares device and inode, so links and hard links to one file match; a missing target never
// does.
bool same_file(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

void copy_file(const std::string& from, const std::string& to, ReadLimits limits) {
    std::string bytes = read_file(from, limits);
    if (same_file(from, to)) return;
    write_file(to, bytes);
}

CreatedFile create_unique_file(std::uint64_t first, const std::function<std::string(std::uint64_t)>& path_for,
                               const std::function<std::string(std::uint64_t)>& content_for,
                               const std::string& attributes_from) {
    // Only a taken name moves on: with 5 and 6 taken, 7 is used, its content made afresh. Other
    // failures throw out of the loop.
    for (std::uint64_t stamp = first;; ++stamp) {
        std::string path = path_for(stamp);
        if (write_new_file(path, content_for(stamp), attributes_from)) return {path, stamp};
    }
}

}  // namespace vh::platform
