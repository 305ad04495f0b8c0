#pragma once
// Outside programs: started by argument vector (never through a shell), both
// streams captured, killed when they outlive their time limit.

#include <chrono>
#include <string>
#include <vector>

namespace vh::platform {

struct ProcessOutput {
    bool started = false;  // false: the program could not be started (start_error says why)
    bool timed_out = false;  // killed at the time limit; counts as a failed run
    int exit_code = -1;  // the exit status, -1 when killed by a signal
    std::string out;  // standard output, raw bytes
    std::string err;  // standard error, raw bytes
    std::string start_error;  // os_error_text of the start failure

    bool succeeded() const { return started && !timed_out && exit_code == 0; }
};

// Runs argv[0] looked up on PATH with standard input from /dev/null.
ProcessOutput run_process(const std::vector<std::string>& argv,
                          std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace vh::platform
