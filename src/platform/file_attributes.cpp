#include "platform/file_attributes.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_descriptor.hpp"

namespace vh::platform {

FileAttributes attributes_of(const std::string& path, bool follow_link) {
    struct stat info {};
    const int rc = follow_link ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    if (rc != 0 || !S_ISREG(info.st_mode)) return {};
    return {mode_t(info.st_mode & 0777), true, info.st_uid, info.st_gid};
}

void give_attributes(int fd, const FileAttributes& attributes) {
    struct stat own {};
    if (::fstat(fd, &own) != 0) fail(errno);
    if (attributes.has_owner && (own.st_uid != attributes.uid || own.st_gid != attributes.gid)) {
        // Without the right to give the file away, at least its group is kept.
        if (::fchown(fd, attributes.uid, attributes.gid) != 0) (void)::fchown(fd, uid_t(-1), attributes.gid);
    }
    // After the owner: a change of owner may clear mode bits.
    if (::fchmod(fd, attributes.mode) != 0 && errno != EPERM && errno != EOPNOTSUPP) fail(errno);
}

}  // namespace vh::platform
