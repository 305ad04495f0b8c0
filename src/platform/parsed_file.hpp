#pragma once
// A file's parsed form kept in memory and parsed again only when the file
// changed (another device, inode, size or change time). The parse runs outside
// the cache's lock, so a slow file never holds up other readers; callers that
// meet one change together may each parse it, and the last one is kept.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace vh::platform {

// What tells one version of a file from the next.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

// nullopt when the path cannot be examined (a missing file included).
std::optional<FileStamp> file_stamp(const std::string& path, bool follow_links);

template <class T>
class ParsedFile {
public:
    // The parsed form of the file at `path`; `parse(path)` makes it when the
    // file is new to the cache or changed since.
    template <class Parse>
    std::shared_ptr<const T> get(const std::string& path, bool follow_links, Parse&& parse) {
        const std::optional<FileStamp> stamp = file_stamp(path, follow_links);
        if (stamp) {
            std::lock_guard lock(mutex_);
            if (parsed_ && path_ == path && stamp_ == stamp) return parsed_;
        }
        // Stamped before reading: a change in between only makes the next call parse again.
        auto parsed = std::make_shared<const T>(parse(path));
        std::lock_guard lock(mutex_);
        path_ = path;
        stamp_ = stamp;
        parsed_ = stamp ? parsed : nullptr;
        return parsed;
    }

private:
    std::mutex mutex_;
    std::string path_;
    std::optional<FileStamp> stamp_;
    std::shared_ptr<const T> parsed_;
};

}  // namespace vh::platform
