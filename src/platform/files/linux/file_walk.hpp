#pragma once
// Paths walked one entry at a time, each entry opened without following it,
// so every link on the way is seen and judged, and what the walk finds is held
// open: nothing done through it afterwards looks the path up again.
//
// A link is followed only when it belongs to the running user or to root; any
// other is ELOOP ("Too many levels of symbolic links"). A link of the proc file
// system (/proc/self, /proc/self/fd/N) leads to an open object, not to a
// path, and is followed as the system follows it.

#include <string>
#include <string_view>

#include "platform/files/linux/file_descriptor.hpp"

namespace vh::platform {

// The entry a path names: the folder that holds it, opened for reading where
// it may be read, and its name there. The entry itself may not exist.
struct WalkedEntry {
    Fd folder;
    std::string name;
};

// The folder `path` names, walked from `base` (AT_FDCWD: the working folder)
// for a relative path. With `create`, each missing folder is made and synced
// into its parent. Throws FileError (EINVAL for a path holding NUL).
Fd walk_folder(int base, std::string_view path, bool create);

// The entry `path` names; its own link, if it is one, is not followed.
// Throws FileError.
WalkedEntry walk_entry(int base, std::string_view path);

// The entry a player's file at `path` is: `path` itself, or what its links
// lead to (each judged as above; the file they lead to must be the running
// user's own as well). Throws FileError.
WalkedEntry walk_players_entry(std::string_view path);

// Reopens the entry `name` of `folder` for reading, never following a link
// there (ELOOP) and never blocking on a FIFO; -1 with errno set on failure.
int open_entry(int folder, const std::string& name);

}  // namespace vh::platform
