#pragma once
// New folders that survive a power cut: each folder made here is flushed into
// its parent before anything is written into it.

#include <string>

namespace vh::platform {

// Flushes the entries of the open folder `fd`. A file system that cannot
// flush a folder (EINVAL, ENOTSUP) counts as done; any other failure throws
// FileError.
void sync_folder_entries(int fd);

// Creates `path` with every missing parent, each synced into its parent.
// Links on the way are followed (a player's game folder may lie behind one)
// when they belong to the running user or to root; another user's is ELOOP.
// An existing folder is fine; an entry of another kind is ENOTDIR. Throws
// FileError (EINVAL for a path holding NUL).
void create_folders(const std::string& path);

}  // namespace vh::platform
