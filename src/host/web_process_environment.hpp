#pragma once
// Settings of the web engine that only its environment carries: the web process inherits this
// process's environment, so they are put there before any thread starts. Programs the host opens
// for the player (a browser for a link may run the same engine) get the environment without them.

#include <string>
#include <vector>

namespace vh::host {

// Sets each web-process setting the environment does not already hold (one set by hand is kept)
// and returns the names it set, for opened programs to go without. Call before any other thread runs.
std::vector<std::string> set_web_process_environment();

}  // namespace vh::host
