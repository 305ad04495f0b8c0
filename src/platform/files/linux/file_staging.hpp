#pragma once
// The temporary file a write is staged under beside its target, and the
// tidying of what a killed writer left behind.

#include <string>
#include <string_view>

#include "platform/files/file_attributes.hpp"

namespace vh::platform {

// A staging file untouched this long belongs to no running writer.
inline constexpr long stale_staging_seconds = 10 * 60;

// Removes the stale staging files in the open folder `folder` (regular files
// with a staging name only) and finishes the placements killed writers left
// there (see file_placement.hpp). Best effort.
void sweep_stale_staging(int folder);

// A complete, flushed file under a staging name in the open folder `folder`;
// removed again unless it was given its final name. A file of unknown
// attributes is created with the mode the umask leaves.
class StagedFile {
public:
    StagedFile(int folder, std::string_view bytes, const FileAttributes& attributes);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    int folder() const { return folder_; }
    const std::string& name() const { return name_; }
    // The file was renamed to `name` in its folder and is still ours to remove.
    void renamed(std::string name) { name_ = std::move(name); }
    // The file now has its final name; nothing is removed.
    void placed() { name_.clear(); }

private:
    int folder_;
    std::string name_;
};

}  // namespace vh::platform
