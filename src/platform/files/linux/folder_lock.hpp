#pragma once
// A folder's lock, honoured by every process of the program: a lock of the
// folder itself (flock), released by the system when its holder dies. The
// thread that holds it may take it again, so a command's read-change-replace
// of a file and the writer's own claiming steps in that folder nest; other
// threads of the process wait for it as other processes do.

#include <sys/types.h>

namespace vh::platform {

class FolderLock {
public:
    // Waits for the lock of the open folder `folder`. Throws FileError when
    // the folder cannot be examined or locked.
    explicit FolderLock(int folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    dev_t device_;
    ino_t inode_;
};

}  // namespace vh::platform
