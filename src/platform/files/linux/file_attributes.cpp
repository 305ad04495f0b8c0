#include "platform/files/file_attributes.hpp"

#include <unistd.h>

#include "platform/files/linux/file_descriptor.hpp"

namespace vh::platform {

FileAttributes attributes_of(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return {};
    return {true, mode_t(info.st_mode & 0777), info.st_uid, info.st_gid};
}

void give_attributes(int fd, const FileAttributes& attributes) {
    if (!attributes.known) return;
    struct stat own {};
    if (::fstat(fd, &own) != 0) fail(errno);
    if (own.st_uid != attributes.uid || own.st_gid != attributes.gid) {
        // Without the right to give the file away, at least its group is kept.
        if (::fchown(fd, attributes.uid, attributes.gid) != 0) (void)::fchown(fd, uid_t(-1), attributes.gid);
    }
    // After the owner: a change of owner may clear mode bits.
    if (::fchmod(fd, attributes.mode) != 0 && errno != EPERM && errno != EOPNOTSUPP) fail(errno);
}

}  // namespace vh::platform
