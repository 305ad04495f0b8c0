/*
 * Syncs an open folder so that the entries in it reach the disk, and makes missing folders along a
 * path by handing it to walk_folder.
 */
#include "platform/files/folders.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/files/linux/file_walk.hpp"

namespace vh::platform {

void sync_folder_entries(int fd) {
    if (::fsync(fd) == 0) return;
    const int code = errno;
    // A file system that cannot sync a folder answers with one of these codes.
    if (code == EINVAL || code == ENOTSUP) return;
    fail(code);
}

void create_folders(const std::string& path) { walk_folder(AT_FDCWD, path, true); }

}  // namespace vh::platform
