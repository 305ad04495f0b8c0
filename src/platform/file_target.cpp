#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/file_descriptor.hpp"
#include "platform/files.hpp"

namespace vh::platform {
namespace {

constexpr int max_link_hops = 8;

// Where the link at `link` leads, relative links taken from its own folder.
std::string link_destination(const std::string& link, std::size_t stated_size) {
    std::vector<char> buffer(stated_size + 2);
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n < 0) fail(errno);
    if (std::size_t(n) >= buffer.size()) fail(ENAMETOOLONG);  // grew meanwhile
    std::string destination(buffer.data(), std::size_t(n));
    if (destination.empty()) fail(ENOENT);
    if (destination.front() == '/') return destination;
    return parent_of(link) + "/" + destination;
}

}  // namespace

std::string players_target(const std::string& path) {
    const uid_t me = ::geteuid();
    std::string at = path;
    for (int hop = 0;; ++hop) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) {
            if (hop == 0 && errno == ENOENT) return path;  // a new file
            fail(errno);
        }
        if (S_ISLNK(info.st_mode)) {
            // Another user's link could lead the write into any file of ours.
            if (info.st_uid != me || hop == max_link_hops) fail(ELOOP);
            at = link_destination(at, std::size_t(info.st_size));
            continue;
        }
        if (hop > 0 && info.st_uid != me) fail(ELOOP);
        if (S_ISREG(info.st_mode)) {
            // A file its owner made read-only stays as it is, for root too.
            if (!(info.st_mode & S_IWUSR)) fail(EACCES);
            if (::faccessat(AT_FDCWD, at.c_str(), W_OK, AT_EACCESS) != 0) fail(errno);
        }
        return at;
    }
}

}  // namespace vh::platform
