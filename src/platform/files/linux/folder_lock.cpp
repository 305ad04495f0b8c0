#include "platform/files/linux/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/files/linux/file_descriptor.hpp"

namespace vh::platform {
namespace {

using FolderKey = std::pair<dev_t, ino_t>;

// The folders this process holds, by the thread that holds each: a second
// descriptor of one folder would wait for the first one's lock for ever.
struct Held {
    std::thread::id owner;
    int depth = 0;
    int fd = -1;  // the descriptor the lock is on; -1 while it is being taken
};

std::mutex table_mutex;
std::condition_variable table_changed;
std::map<FolderKey, Held> held;

// The system's lock of the folder, on a descriptor of its own; -1 when the
// folder cannot be opened for reading (it may be searched only), and then
// only this process's threads take turns in it.
int lock_folder(int folder) {
    Fd own(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (own.get() < 0) {
        if (errno == EACCES) return -1;
        fail(errno);
    }
    while (::flock(own.get(), LOCK_EX) != 0)
        if (errno != EINTR) fail(errno);
    return own.release();
}

}  // namespace

FolderLock::FolderLock(int folder) {
    struct stat info {};
    if (::fstat(folder, &info) != 0) fail(errno);
    device_ = info.st_dev;
    inode_ = info.st_ino;
    const FolderKey key{device_, inode_};
    const std::thread::id me = std::this_thread::get_id();
    {
        std::unique_lock lock(table_mutex);
        table_changed.wait(lock, [&] {
            const auto it = held.find(key);
            return it == held.end() || it->second.owner == me;
        });
        Held& mine = held[key];
        if (mine.depth++ > 0) return;
        mine.owner = me;
    }
    // Outside the table's lock: another process may hold the folder a while.
    int fd = -1;
    try {
        fd = lock_folder(folder);
    } catch (...) {
        const std::lock_guard lock(table_mutex);
        held.erase(key);
        table_changed.notify_all();
        throw;
    }
    const std::lock_guard lock(table_mutex);
    held[key].fd = fd;
}

FolderLock::~FolderLock() {
    const std::lock_guard lock(table_mutex);
    const auto it = held.find({device_, inode_});
    if (--it->second.depth > 0) return;
    if (it->second.fd >= 0) ::close(it->second.fd);  // closing the only descriptor releases the lock
    held.erase(it);
    table_changed.notify_all();
}

}  // namespace vh::platform
