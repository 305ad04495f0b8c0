#pragma once
// A file's parsed form kept in memory and parsed again only when the file
// changed (another device, inode, size or change time). The parse runs outside
// the cache's lock, so a slow file never holds up readers of the version kept;
// callers that meet one change together share one parse.

#include <cstdint>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/waiting.hpp"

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

class DataFolder;

// nullopt when the path cannot be examined (a missing file included).
std::optional<FileStamp> file_stamp(const std::string& path, bool follow_links);
// The same for the entry `name` of a folder of the program's own, never
// through a link there.
std::optional<FileStamp> file_stamp(const DataFolder& folder, std::string_view name);

template <class T>
class ParsedFile {
public:
    using Parsed = std::shared_ptr<const T>;

    // The parsed form of the version `stamp` of the file known as `key`: the
    // one kept when it is that version, else made by `parse()`. Callers that
    // meet one new version together wait for one parse. A file that could not
    // be stamped (nullopt) is parsed for each caller and never kept.
    template <class Parse>
    std::shared_ptr<const T> get(const std::string& key, const std::optional<FileStamp>& stamp, Parse&& parse) {
        if (!stamp) return std::make_shared<const T>(parse());
        const Version version{key, *stamp};
        std::unique_lock lock(mutex_);
        if (kept_ && kept_version_ == version) return kept_;
        if (pending_.valid() && pending_version_ == version) {
            std::shared_future<Parsed> pending = pending_;
            lock.unlock();
            const WaitingOnOtherWork waiting;
            return pending.get();
        }
        std::promise<Parsed> promise;
        pending_ = promise.get_future().share();
        pending_version_ = version;
        lock.unlock();

        Parsed parsed;
        try {
            parsed = std::make_shared<const T>(parse());
        } catch (...) {
            promise.set_exception(std::current_exception());
            lock.lock();
            if (pending_version_ == version) pending_ = {};
            throw;
        }
        promise.set_value(parsed);
        lock.lock();
        if (pending_version_ == version) pending_ = {};
        kept_version_ = version;
        kept_ = parsed;
        return parsed;
    }

    // The parsed form of the file at `path`, stamped before `parse(path)` reads
    // it: a change in between only makes the next call parse again.
    template <class Parse>
    std::shared_ptr<const T> get(const std::string& path, bool follow_links, Parse&& parse) {
        return get(path, file_stamp(path, follow_links), [&] { return parse(path); });
    }

    // Keeps `parsed` as the version `stamp` of `key`: what a writer has just
    // put there, so nobody parses it again.
    void keep(const std::string& key, const std::optional<FileStamp>& stamp, Parsed parsed) {
        std::lock_guard lock(mutex_);
        if (!stamp) {
            kept_ = nullptr;
            return;
        }
        kept_version_ = Version{key, *stamp};
        kept_ = std::move(parsed);
    }

private:
    struct Version {
        std::string key;
        FileStamp stamp;
        bool operator==(const Version&) const = default;
    };

    std::mutex mutex_;
    Version kept_version_;
    Parsed kept_;
    Version pending_version_;
    std::shared_future<Parsed> pending_;
};

}  // namespace vh::platform
