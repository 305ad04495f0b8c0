#pragma once
// The permission bits and owner a written file takes over from the file it
// replaces or copies.

#include <string>
#include <sys/types.h>

namespace vh::platform {

struct FileAttributes {
    mode_t mode = 0644;  // permission bits only: set-id and sticky bits are never carried over
    bool has_owner = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

// The attributes of the regular file at `path`; the defaults (0644, the
// running user) for anything else. A link is followed only when `follow_link`.
FileAttributes attributes_of(const std::string& path, bool follow_link);

// Gives the open file `fd` those attributes. The owner is best effort: a user
// cannot give a file away, and some file systems keep no owners or modes.
// Throws FileError when the mode cannot be set on a file system that keeps it.
void give_attributes(int fd, const FileAttributes& attributes);

}  // namespace vh::platform
