#include "platform/files/linux/file_placement.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/linux/file_descriptor.hpp"
#include "platform/files/linux/folder_lock.hpp"

namespace vh::platform {
namespace {

constexpr std::string_view placing_prefix = ".varnholt-placing-";
// Keeps the name's own extension out of the listings' sight.
constexpr std::string_view placing_suffix = ".pending";

std::string placing_name(std::string_view name) {
    return std::string(placing_prefix) + std::string(name) + std::string(placing_suffix);
}

bool entry_at(int folder, const std::string& name, struct stat& info) {
    return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// The claim: an empty file created under the name only when nothing holds it.
// A pending file of this very program: the running user's, a regular file
// with no second name anywhere.
bool is_own_pending(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1;
}

bool claim(int folder, const std::string& name) {
    Fd holder(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (holder.get() < 0) {
        if (errno == EEXIST) return false;
        fail(errno);
    }
    holder.close();
    return true;
}

bool place_by_claim(StagedFile& staged, const std::string& name) {
    const int folder = staged.folder();
    const FolderLock lock(folder);
    struct stat info {};
    if (entry_at(folder, name, info)) return false;
    // From here on the staged file is known by the name it is for, until it
    // has that name.
    const std::string pending = placing_name(name);
    if (::renameat(folder, staged.name().c_str(), folder, pending.c_str()) != 0) fail(errno);
    staged.renamed(pending);
    if (!claim(folder, name)) return false;
    if (::renameat(folder, pending.c_str(), folder, name.c_str()) != 0) {
        const int code = errno;
        ::unlinkat(folder, name.c_str(), 0);
        fail(code);
    }
    staged.placed();
    return true;
}

}  // namespace

bool place_without_replacing(StagedFile& staged, const std::string& name) {
    const int folder = staged.folder();
    if (::linkat(folder, staged.name().c_str(), folder, name.c_str(), 0) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EPERM && errno != EOPNOTSUPP) fail(errno);
    // File systems without hard links: a rename that refuses to replace.
    if (::renameat2(folder, staged.name().c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) {
        staged.placed();
        return true;
    }
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) fail(errno);
    return place_by_claim(staged, name);
}

bool is_placing_name(std::string_view file_name) {
    return file_name.size() > placing_prefix.size() + placing_suffix.size() && file_name.starts_with(placing_prefix) &&
           file_name.ends_with(placing_suffix);
}

void finish_placement(int folder, std::string_view pending_name) {
    if (!is_placing_name(pending_name)) return;
    const std::string pending(pending_name);
    const std::string name(pending_name.substr(placing_prefix.size(),
                                               pending_name.size() - placing_prefix.size() - placing_suffix.size()));
    try {
        const FolderLock lock(folder);
        struct stat info {};
        // Finished meanwhile, or not ours: a file another user put under our
        // mark (in a folder others may write) is never taken for one of ours.
        if (!entry_at(folder, pending, info) || !is_own_pending(info)) return;
        const bool taken = entry_at(folder, name, info);
        const bool claimed = taken && S_ISREG(info.st_mode) && info.st_size == 0;
        if (taken && !claimed) {
            ::unlinkat(folder, pending.c_str(), 0);
            return;
        }
        if (!taken && !claim(folder, name)) return;
        if (::renameat(folder, pending.c_str(), folder, name.c_str()) == 0) {
            ::fsync(folder);
        } else if (!taken) {
            ::unlinkat(folder, name.c_str(), 0);  // the claim made just now, never left empty under the name
        }
    } catch (const FileError&) {
    }
}

void finish_interrupted_placements(int folder) {
    DIR* dir = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir))
        if (is_placing_name(entry->d_name)) finish_placement(folder, entry->d_name);
    ::closedir(dir);
}

}  // namespace vh::platform
