#pragma once
// Watches folders for changes of their direct entries (not of subfolders'
// entries) on a background thread of its own, and hands every change to a
// handler on that thread.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vh::platform {

enum class ChangeKind { create, modify, rename_from, rename_to, remove, other };

struct DirectoryChange {
    ChangeKind kind = ChangeKind::other;
    std::vector<std::string> paths;  // the watched folder joined with the entry's name
    bool is_error = false;  // the watcher lost changes (its queue overflowed)
};

using ChangeHandler = std::function<void(const DirectoryChange&)>;

// A failure to create the watcher or to register a folder, in the watcher's words.
class WatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DirectoryWatcher {
public:
    // Starts the thread. Throws WatchError.
    explicit DirectoryWatcher(ChangeHandler handler);
    // Tells the thread to stop and waits for it, so no change is handed on afterwards.
    ~DirectoryWatcher();
    DirectoryWatcher(const DirectoryWatcher&) = delete;
    DirectoryWatcher& operator=(const DirectoryWatcher&) = delete;

    // Registers a folder; returns once the thread has confirmed it. Throws WatchError.
    void watch(const std::string& folder);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace vh::platform
