/*
 * Opens a folder once and then lists, enters and empties it through that descriptor, so a path
 * swapped meanwhile does not redirect the work. OpenFolder owns its descriptor, passes it on by
 * move and closes it at the end, with -1 marking an object that holds none. Removal recurses:
 * remove_entry opens a subfolder, lists it through entry_names_of and calls itself for the names
 * found.
 */
#include "platform/files/open_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/files/linux/file_descriptor.hpp"
#include "platform/files/linux/folder_entries.hpp"

namespace vh::platform {
namespace {

constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool is_link(int folder, const std::string& name) {
    struct stat info {};
    return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

std::optional<OpenFolder> OpenFolder::open(const std::string& path) {
    const int fd = ::open(path.c_str(), folder_flags);
    if (fd < 0) return std::nullopt;
    return OpenFolder(fd);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// The swap leaves the old descriptor with `other`, whose destructor closes it.
OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

OpenFolder OpenFolder::child(const std::string& name) const {
    const int fd = ::openat(fd_, name.c_str(), folder_flags | O_NOFOLLOW);
    if (fd >= 0) return OpenFolder(fd);
    // Saved first, because is_link makes a system call that may overwrite errno.
    const int code = errno;
    // O_NOFOLLOW with O_DIRECTORY reports a link as ENOTDIR.
    fail(code == ENOTDIR && is_link(fd_, name) ? ELOOP : code);
}

std::vector<std::string> entry_names_of(int folder) {
    // Opening "." gives a fresh read position; a dup would share the position of `folder`, and a
    // second listing would start where the first one ended.
    const int copy = ::openat(folder, ".", folder_flags);
    if (copy < 0) fail(errno);
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        const int code = errno;
        ::close(copy);
        fail(code);
    }
    std::vector<std::string> names;
    // readdir returns null both at the end and on failure; only an errno cleared before the call
    // tells them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    // Taken before closedir, which may change errno.
    const int code = errno;
    ::closedir(dir);
    if (code != 0) fail(code);
    return names;
}

std::vector<std::string> OpenFolder::entry_names() const { return entry_names_of(fd_); }

bool OpenFolder::remove_entry(const std::string& name) const {
    if (::unlinkat(fd_, name.c_str(), 0) == 0) return true;
    if (errno != EISDIR && errno != EPERM) return false;
    // A folder: emptied through its own descriptor (a link swapped in for it
    // meanwhile is not opened), then removed.
    const int fd = ::openat(fd_, name.c_str(), folder_flags | O_NOFOLLOW);
    // The entry stopped being a folder since the first try, so it is unlinked as a plain entry or
    // link.
    if (fd < 0) return (errno == ENOTDIR || errno == ELOOP) && ::unlinkat(fd_, name.c_str(), 0) == 0;
    const OpenFolder folder(fd);
    bool all_removed = true;
    try {
        // The call stands before `&&`, so one failure does not keep the remaining entries from
        // being tried.
        for (const std::string& entry : folder.entry_names()) all_removed = folder.remove_entry(entry) && all_removed;
    } catch (const FileError&) {
        return false;
    }
    return all_removed && ::unlinkat(fd_, name.c_str(), AT_REMOVEDIR) == 0;
}

}  // namespace vh::platform
