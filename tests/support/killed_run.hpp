#pragma once
// `varnholt-invoke` started and killed with SIGKILL after a given time, as a
// crash or a power cut would stop it: for tests that what it leaves on disk
// is whole.

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace vh::test {

struct KilledRun {
    bool killed = false;  // false when the run had ended by itself before the kill
};

// Runs `varnholt-invoke args…` with standard input read from `stdin_file`
// (none when empty) and its output discarded, and kills it after `delay`.
KilledRun run_killed_after(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                           std::chrono::microseconds delay, const std::string& stdin_file = "");

}  // namespace vh::test
