/*
 * Opens the root, the data folder and a subfolder in turn, each looked up through the descriptor
 * of the one before, so later work on entries needs no path lookup. Opening and creating share
 * open_chain, which descends with child and finishes interrupted placements before handing a
 * subfolder out. Each object owns one descriptor and closes it at its end; the path kept beside it
 * only serves to build path text.
 */
#include "platform/files/data_folder.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/env.hpp"
#include "platform/files/files.hpp"
#include "platform/files/folders.hpp"
#include "platform/files/linux/file_descriptor.hpp"
#include "platform/files/linux/file_placement.hpp"
#include "platform/files/linux/folder_entries.hpp"

namespace vh::platform {
namespace {

constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Opening a link with O_NOFOLLOW | O_DIRECTORY reports ENOTDIR; a link is
// named as what it is.
[[noreturn]] void fail_open(int parent, const std::string& name, int code) {
    struct stat info {};
    if (code == ENOTDIR && ::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
        fail(ELOOP);
    fail(code);
}

}  // namespace

std::optional<DataFolder> DataFolder::open(const std::string& root, std::string_view subfolder) {
    return open_chain(root, subfolder, false);
}

DataFolder DataFolder::create(const std::string& root, std::string_view subfolder) {
    // With create set, open_chain throws where it would otherwise answer nullopt, so the optional
    // always holds a folder here.
    return std::move(*open_chain(root, subfolder, true));
}

std::optional<DataFolder> DataFolder::open_chain(const std::string& root, std::string_view subfolder, bool create) {
    // The root is followed: only the folders of our own below it must not be links.
    const std::string root_folder = root.empty() ? "." : root;
    int fd = ::open(root_folder.c_str(), folder_flags);
    // Only a missing root is made; a root that exists but cannot be opened fails with its own
    // error below.
    if (fd < 0 && errno == ENOENT && create) {
        create_folders(root_folder);
        fd = ::open(root_folder.c_str(), folder_flags);
    }
    if (fd < 0) {
        if (errno == ENOENT && !create) return std::nullopt;
        fail(errno);
    }
    // Closes the root's descriptor on every way out; the child has a descriptor of its own and
    // stays usable.
    const DataFolder base(fd, root);
    std::optional<DataFolder> data = base.child(data_folder_name, create);
    if (!data || subfolder.empty()) return data;
    std::optional<DataFolder> folder = data->child(subfolder, create);
    // What a killed writer left half placed is whole before anyone lists or reads the folder.
    if (folder) finish_interrupted_placements(folder->fd_);
    return folder;
}

std::optional<DataFolder> DataFolder::child(std::string_view name, bool create) const {
    const std::string entry(name);
    // Twice at most: a folder made meanwhile by another process is opened on
    // the second round.
    for (int round = 0; round < 2; ++round) {
        const int fd = ::openat(fd_, entry.c_str(), folder_flags | O_NOFOLLOW);
        if (fd >= 0) return DataFolder(fd, join_path(path_, name));
        // Kept at once, since the fstatat in fail_open may overwrite errno.
        const int code = errno;
        if (code != ENOENT) fail_open(fd_, entry, code);
        if (!create) return std::nullopt;
        // The new name is flushed before the second round opens the folder, so nothing is written
        // into it earlier.
        if (::mkdirat(fd_, entry.c_str(), 0777) == 0) sync_folder_entries(fd_);
        else if (errno != EEXIST) fail(errno);
    }
    // Reached when the second round still found nothing, as when the folder is removed again right
    // after it was made.
    fail(ENOENT);
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    // The old descriptor moves into other and is closed by its destructor.
    std::swap(fd_, other.fd_);
    std::swap(path_, other.path_);
    return *this;
}

DataFolder::~DataFolder() {
    if (fd_ >= 0) ::close(fd_);
}

std::string DataFolder::path_of(std::string_view name) const { return join_path(path_, name); }

std::optional<DataFolder> DataFolder::at(const std::string& folder) {
    const int fd = holds_nul(folder) ? -1 : ::open(folder.c_str(), folder_flags);
    if (fd < 0) return std::nullopt;
    return DataFolder(fd, folder);
}

std::vector<std::string> DataFolder::entry_names() const { return entry_names_of(fd_); }

void DataFolder::remove(std::string_view name) const {
    const std::string entry = plain_name(name);
    // Without AT_REMOVEDIR a folder is refused and a link is removed itself; a name already gone
    // counts as removed.
    if (::unlinkat(fd_, entry.c_str(), 0) != 0 && errno != ENOENT) fail(errno);
}

bool DataFolder::is(const std::string& folder) const {
    struct stat given {
    }, opened{};
    // Device and inode together identify the folder, so another spelling or a link leading to it
    // also matches.
    return !holds_nul(folder) && ::stat(folder.c_str(), &given) == 0 && ::fstat(fd_, &opened) == 0 &&
           given.st_dev == opened.st_dev && given.st_ino == opened.st_ino;
}

}  // namespace vh::platform
