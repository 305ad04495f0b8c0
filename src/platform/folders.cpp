/*
 * Creates a folder together with its missing parents and syncs the parent after each mkdir, so
 * that a new entry survives a crash. The recursion runs from the deepest path up to the first
 * folder that exists, then creates downwards.
 */
#include "platform/folders.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.hpp"
#include "platform/paths.hpp"

namespace vh::platform {
namespace {

[[noreturn]] void fail(int code) { throw FileError(code, os_error_text(code)); }

void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail(errno);
    try {
        sync_folder_entries(fd);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

}  // namespace

void sync_folder_entries(int fd) {
    if (::fsync(fd) == 0) return;
    const int code = errno;
    // These codes mean the file system has no sync for folders, which counts as success.
    if (code == EINVAL || code == ENOTSUP) return;
    fail(code);
}

void create_folders(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) fail(ENOTDIR);
        return;
    }
    if (errno != ENOENT) fail(errno);
    const std::optional<std::string> parent = parent_path(path);
    // For "a/b/c" with "a" present, this call makes "a/b" first.
    if (parent) create_folders(*parent);
    if (::mkdir(path.c_str(), 0777) != 0) {
        // Made meanwhile by another writer: fine when it is a folder.
        if (errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
        fail(errno);
    }
    // A relative path without a parent has its entry in the current folder.
    sync_folder(parent.value_or("."));
}

}  // namespace vh::platform
