#include "platform/files/linux/file_walk.hpp"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/files/folders.hpp"

namespace vh::platform {
namespace {

constexpr int max_links = 40;  // as many as the system's own walk follows
constexpr int max_folders_made = 256;  // bounds the retries when made folders vanish again

Fd open_checked(int folder, const char* name, int flags) {
    Fd fd(::openat(folder, name, flags | O_CLOEXEC));
    if (fd.get() < 0) fail(errno);
    return fd;
}

Fd start_of(int base, std::string_view path) {
    if (holds_nul(path)) fail(EINVAL);
    if (path.empty()) fail(ENOENT);
    if (path.front() == '/') return open_checked(AT_FDCWD, "/", O_PATH | O_DIRECTORY);
    return open_checked(base, ".", O_PATH | O_DIRECTORY);
}

// Puts the entries of `path` in front of those still to walk (the next one last).
void push_entries(std::vector<std::string>& pending, std::string_view path) {
    const std::size_t first = pending.size();
    for (;;) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() && part != ".") pending.emplace_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    std::reverse(pending.begin() + std::ptrdiff_t(first), pending.end());
}

// The folder itself for reading and syncing; a folder that may be searched
// but not read still reaches its entries.
Fd readable(Fd folder) {
    Fd opened(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return opened.get() >= 0 ? std::move(opened) : std::move(folder);
}

struct Walk {
    Fd at;
    int links = 0;
    std::vector<std::string> pending;
};

bool is_proc_link(int link) {
    struct statfs info {};
    return ::fstatfs(link, &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// The text of the link held open as `link`.
std::string link_text(int link, const struct stat& info) {
    std::vector<char> buffer(std::size_t(std::max<off_t>(info.st_size, 255)) + 2);
    const ssize_t n = ::readlinkat(link, "", buffer.data(), buffer.size());
    if (n < 0) fail(errno);
    if (std::size_t(n) >= buffer.size()) fail(ENAMETOOLONG);  // grew meanwhile
    if (n == 0) fail(ENOENT);
    return std::string(buffer.data(), std::size_t(n));
}

void judge_link(Walk& walk, const struct stat& info) {
    if (++walk.links > max_links) fail(ELOOP);
    // Another user's link could lead the program into any file of the player's.
    if (info.st_uid != ::geteuid() && info.st_uid != 0) fail(ELOOP);
}

// Follows the link `name` (held open as `link`) from the folder being walked:
// its text goes in front of the entries still to walk, or, for a link of the
// proc file system, the object it leads to is answered.
std::optional<Fd> follow(Walk& walk, const Fd& link, const struct stat& info, const std::string& name) {
    judge_link(walk, info);
    if (is_proc_link(link.get())) return open_checked(walk.at.get(), name.c_str(), O_PATH);
    const std::string text = link_text(link.get(), info);
    if (text.front() == '/') walk.at = open_checked(AT_FDCWD, "/", O_PATH | O_DIRECTORY);
    push_entries(walk.pending, text);
    return std::nullopt;
}

void make_folder(int parent, const std::string& name) {
    if (::mkdirat(parent, name.c_str(), 0777) != 0) {
        if (errno == EEXIST) return;  // made meanwhile by another writer
        fail(errno);
    }
    sync_folder_entries(open_checked(parent, ".", O_RDONLY | O_DIRECTORY).get());
}

void walk_folders(Walk& walk, bool create) {
    int made = 0;
    while (!walk.pending.empty()) {
        std::string name = std::move(walk.pending.back());
        walk.pending.pop_back();
        Fd next(::openat(walk.at.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            if (errno != ENOENT || !create || ++made > max_folders_made) fail(errno);
            make_folder(walk.at.get(), name);
            walk.pending.push_back(std::move(name));
            continue;
        }
        struct stat info {};
        if (::fstat(next.get(), &info) != 0) fail(errno);
        if (S_ISLNK(info.st_mode)) {
            std::optional<Fd> object = follow(walk, next, info, name);
            if (!object) continue;
            next = std::move(*object);
            if (::fstat(next.get(), &info) != 0) fail(errno);
        }
        if (!S_ISDIR(info.st_mode)) fail(ENOTDIR);
        walk.at = std::move(next);
    }
}

WalkedEntry entry_from(Walk& walk, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") fail(EISDIR);
    if (slash != std::string_view::npos) push_entries(walk.pending, path.substr(0, slash));
    walk_folders(walk, false);
    return {readable(std::move(walk.at)), std::string(name)};
}

}  // namespace

Fd walk_folder(int base, std::string_view path, bool create) {
    Walk walk{start_of(base, path), 0, {}};
    push_entries(walk.pending, path);
    walk_folders(walk, create);
    return readable(std::move(walk.at));
}

WalkedEntry walk_entry(int base, std::string_view path) {
    Walk walk{start_of(base, path), 0, {}};
    return entry_from(walk, path);
}

WalkedEntry walk_players_entry(std::string_view path) {
    Walk walk{start_of(AT_FDCWD, path), 0, {}};
    WalkedEntry entry = entry_from(walk, path);
    for (bool through_link = false;; through_link = true) {
        Fd object(::openat(entry.folder.get(), entry.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (object.get() < 0) {
            if (errno == ENOENT && !through_link) return entry;  // a new file
            fail(errno);
        }
        struct stat info {};
        if (::fstat(object.get(), &info) != 0) fail(errno);
        if (!S_ISLNK(info.st_mode)) {
            if (through_link && info.st_uid != ::geteuid()) fail(ELOOP);
            return entry;
        }
        judge_link(walk, info);
        if (is_proc_link(object.get())) fail(ELOOP);  // never a player's file
        const std::string text = link_text(object.get(), info);
        // The link's text is walked from the link's own folder.
        walk.at = open_checked(entry.folder.get(), ".", O_PATH | O_DIRECTORY);
        if (text.front() == '/') walk.at = open_checked(AT_FDCWD, "/", O_PATH | O_DIRECTORY);
        entry = entry_from(walk, text);
    }
}

int open_entry(int folder, const std::string& name) {
    // Non-blocking, so opening a FIFO returns at once and can be refused.
    return ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace vh::platform
