#pragma once
// The permission bits and owner a written file takes over from the file it
// replaces or copies.

#include <sys/stat.h>
#include <sys/types.h>

namespace vh::platform {

struct FileAttributes {
    // False for a new file: it is created with the mode the umask leaves and
    // belongs to the running user.
    bool known = false;
    mode_t mode = 0;  // permission bits only: set-id and sticky bits are never carried over
    uid_t uid = 0;
    gid_t gid = 0;
};

// The attributes of a regular file; unknown for anything else.
FileAttributes attributes_of(const struct stat& info);

// Gives the open file `fd` known attributes. The owner is best effort: a user
// cannot give a file away, and some file systems keep no owners or modes.
// Throws FileError when the mode cannot be set on a file system that keeps it.
void give_attributes(int fd, const FileAttributes& attributes);

}  // namespace vh::platform
