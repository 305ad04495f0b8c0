#pragma once
// Whether Steam runs: it reads a user's localconfig.vdf when it starts and
// writes its own copy back when it exits, so an edit made meanwhile is lost.

#include <string>

namespace vh::platform {

// Steam's own test for the install whose ".steam" folder is `dot_steam`:
// steam.pid there names a live process that holds steam.pipe open. A Flatpak
// Steam writes the pid its sandbox gave it, so when the named process does not
// hold the pipe, any process that does counts. A missing or stale pid file, or
// a pipe no process holds, is not running.
bool steam_is_running(const std::string& dot_steam);

// True when a Steam keeping its root at `root` runs: the installs of $HOME
// whose root is that folder are tested, or every one of them when none is.
bool steam_runs_for_root(const std::string& root);

}  // namespace vh::platform
