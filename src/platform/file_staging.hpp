#pragma once
// The temporary file a write is staged under beside its target, and the sweep
// of those a killed writer left behind.

#include <string>
#include <string_view>

#include "platform/file_attributes.hpp"

namespace vh::platform {

// A staging file untouched this long belongs to no running writer.
inline constexpr long stale_staging_seconds = 10 * 60;

// Removes the stale staging files in `folder`: regular files with a staging
// name only, never through a link. Best effort.
void sweep_stale_staging(const std::string& folder);

// A complete, flushed file under a hidden temporary name beside `target`;
// removed again unless it was given its final name.
class StagedFile {
public:
    StagedFile(const std::string& target, std::string_view bytes, const FileAttributes& attributes);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const std::string& path() const { return path_; }
    // The file now has its final name; nothing is removed.
    void placed() { path_.clear(); }

private:
    std::string path_;
};

}  // namespace vh::platform
