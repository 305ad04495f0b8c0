#pragma once
// One run of an outside Windows tool (powercfg, sc, PowerShell, where, nvidia-smi).

#include <chrono>
#include <string>
#include <vector>

namespace vh::optimizer {

struct ToolRun {
    bool started = false;
    bool succeeded = false;  // started, ended in time with exit status 0
    std::string out;  // standard output as UTF-8, invalid bytes replaced
    std::string err;  // standard error, likewise
    std::string start_error;  // the system's text when it could not start
};

// Runs the program by its bare name with each argument passed on its own.
ToolRun run_tool(const std::vector<std::string>& argv, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace vh::optimizer
