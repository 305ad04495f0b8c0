// The folder watcher on inotify. The thread owns the inotify descriptor and the
// map from watch descriptors to folders; callers reach it through a request
// queue and an eventfd that wakes its poll, also to stop it.
#include <cerrno>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/dir_watcher.hpp"
#include "platform/env.hpp"
#include "platform/files/files.hpp"

namespace vh::platform {

namespace {

// Create, modify, attributes, both halves of a rename and removal; never access or open.
constexpr std::uint32_t watched_events =
    IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE | IN_ONLYDIR;

// The first matching test wins, so an event with several bits gets one kind. A mask with none of
// these bits, such as the notice that a watch has ended, becomes `other`.
ChangeKind kind_of(std::uint32_t mask) {
    if (mask & IN_CREATE) return ChangeKind::create;
    if (mask & (IN_MODIFY | IN_ATTRIB)) return ChangeKind::modify;
    if (mask & IN_MOVED_FROM) return ChangeKind::rename_from;
    if (mask & IN_MOVED_TO) return ChangeKind::rename_to;
    if (mask & IN_DELETE) return ChangeKind::remove;
    return ChangeKind::other;
}

struct Registration {
    std::string folder;
    std::promise<std::string> done;  // empty text on success, else the error
};

}  // namespace

// Held by both the watcher object and its thread through shared_ptr, so the descriptors stay open
// until the last of them lets go.
struct DirectoryWatcher::Shared {
    int inotify_fd = -1;
    int wake_fd = -1;
    ChangeHandler handler;

    // Guards the queue and the two flags below. The descriptors and the handler are set before the
    // thread starts and are read without it.
    std::mutex mutex;
    std::deque<Registration> requests;
    bool stop = false;  // asked to stop
    bool stopped = false;  // the thread has ended

    // Also runs when the constructor throws halfway, hence the tests for -1.
    ~Shared() {
        if (inotify_fd >= 0) ::close(inotify_fd);
        if (wake_fd >= 0) ::close(wake_fd);
    }

    void wake() const {
        std::uint64_t one = 1;
        // The eventfd adds up its writes, so several wake-ups before one read merge into one; the
        // queue, not the count, says what there is to do.
        [[maybe_unused]] ssize_t n = ::write(wake_fd, &one, sizeof one);
    }
};

namespace {

void deliver(const ChangeHandler& handler, const DirectoryChange& change) {
    try {
        handler(change);
    } catch (...) {
        // A handler failure must not end the watching.
    }
}

void read_changes(DirectoryWatcher::Shared& s, const std::map<int, std::string>& folders) {
    // The events are read in place through a cast, which needs the buffer aligned for
    // inotify_event.
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t n = ::read(s.inotify_fd, buffer, sizeof buffer);
    if (n <= 0) return;
    for (char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // `len` counts the name with its padding of NULs, so the step lands on the next event. A
        // five-letter name is padded to 16 bytes, and with the 16-byte header the step is 32.
        at += sizeof(inotify_event) + event->len;
        if (event->mask & IN_Q_OVERFLOW) {
            // The kernel dropped events and cannot say which, so the handler gets no path, only
            // the flag set.
            deliver(s.handler, DirectoryChange{ChangeKind::other, {}, true});
            continue;
        }
        auto folder = folders.find(event->wd);
        if (folder == folders.end()) continue;
        // An event about the watched folder itself carries no name and is reported with the
        // folder's own path.
        std::string path = event->len ? join_path(folder->second, event->name) : folder->second;
        deliver(s.handler, DirectoryChange{kind_of(event->mask), {std::move(path)}, false});
    }
}

// Serves registrations; false once the thread is to stop.
bool serve_requests(DirectoryWatcher::Shared& s, std::map<int, std::string>& folders) {
    std::uint64_t count;
    // Resets the count before the queue is emptied. A request added after this read is either
    // served below or leaves the count above zero, which wakes the next poll.
    [[maybe_unused]] ssize_t n = ::read(s.wake_fd, &count, sizeof count);
    std::lock_guard lock(s.mutex);
    while (!s.requests.empty()) {
        Registration r = std::move(s.requests.front());
        s.requests.pop_front();
        int wd = ::inotify_add_watch(s.inotify_fd, r.folder.c_str(), watched_events);
        if (wd < 0) {
            r.done.set_value("Cannot watch " + r.folder + ": " + os_error_text(errno));
        } else {
            // A folder already watched gives the same descriptor again, so this replaces its path
            // instead of adding a second entry.
            folders[wd] = r.folder;
            r.done.set_value("");
        }
    }
    // Tested after the queue is empty, so requests made before the stop still get their answer.
    return !s.stop;
}

void watch_until_stopped(DirectoryWatcher::Shared& s) {
    // Used by this thread alone and therefore without a lock. A new watch is entered here before
    // any of its events is read, because both happen on this thread.
    std::map<int, std::string> folders;
    for (;;) {
        pollfd fds[2] = {{s.wake_fd, POLLIN, 0}, {s.inotify_fd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            // A signal broke off the wait; any other error ends the thread.
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents & POLLIN) read_changes(s, folders);
        if ((fds[0].revents & POLLIN) && !serve_requests(s, folders)) return;
    }
}

void run(std::shared_ptr<DirectoryWatcher::Shared> s) {
    watch_until_stopped(*s);
    // No registration may wait for a thread that is gone.
    std::lock_guard lock(s->mutex);
    // Set under the same lock that watch() holds while it queues, so a request is either answered
    // in the loop below or refused by watch().
    s->stopped = true;
    for (Registration& r : s->requests) r.done.set_value("The watcher thread has stopped");
    s->requests.clear();
}

}  // namespace

DirectoryWatcher::DirectoryWatcher(ChangeHandler handler) : shared_(std::make_shared<Shared>()) {
    shared_->handler = std::move(handler);
    shared_->inotify_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (shared_->inotify_fd < 0) throw WatchError("Cannot create the change notifier: " + os_error_text(errno));
    shared_->wake_fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (shared_->wake_fd < 0) throw WatchError("Cannot create the wake-up event: " + os_error_text(errno));
    try {
        thread_ = std::thread(run, shared_);
    } catch (const std::system_error& e) {
        throw WatchError(std::string("Cannot start the watcher thread: ") + e.what());
    }
}

DirectoryWatcher::~DirectoryWatcher() {
    {
        // The lock is released before the join, since the thread needs it to finish.
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    shared_->wake();
    if (thread_.joinable()) thread_.join();
}

// Blocks until the thread has tried the folder. It must not be called from the change handler,
// which runs on that thread and would wait for itself.
void DirectoryWatcher::watch(const std::string& folder) {
    std::future<std::string> answer;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->stopped) throw WatchError("The watcher thread has stopped");
        shared_->requests.push_back(Registration{folder, {}});
        // Taken while the lock is held: afterwards the thread may remove the request from the
        // queue at once.
        answer = shared_->requests.back().done.get_future();
    }
    shared_->wake();
    std::string error = answer.get();
    if (!error.empty()) throw WatchError(error);
}

}  // namespace vh::platform
