#include "support/file_appears.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "platform/dir_watcher.hpp"

namespace vh::test {

bool file_appears(const std::filesystem::path& file, std::chrono::seconds limit) {
    std::mutex mutex;
    std::condition_variable changed;
    platform::DirectoryWatcher watcher([&](const platform::DirectoryChange& change) {
        const bool names_file = std::ranges::any_of(
            change.paths, [&](const std::string& path) { return std::filesystem::path(path) == file; });
        if (!names_file && !change.is_error) return;
        std::lock_guard lock(mutex);
        changed.notify_all();
    });
    watcher.watch(file.parent_path().string());
    // Looked for once the watch is in place, so a file made before it is found too.
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] { return std::filesystem::exists(file); });
}

}  // namespace vh::test
