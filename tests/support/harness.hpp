#pragma once
// Runs build/varnholt-invoke as a child process, for black-box tests of commands.

#include <map>
#include <string>
#include <vector>

namespace vh::test {

struct HarnessRun {
    int exit_code = -1;
    std::string out;  // standard output, final newline removed
    std::string err;
};

struct HarnessOptions {
    std::map<std::string, std::string> env;  // set (or override) these variables
    std::string stdin_text;
};

// `varnholt-invoke args...`.
HarnessRun run_harness(const std::vector<std::string>& args, const HarnessOptions& options = {});

// `varnholt-invoke COMMAND JSON`.
HarnessRun invoke(const std::string& command, const std::string& json = "{}", const HarnessOptions& options = {});

// `varnholt-invoke --session` with `script` on standard input; one answer or event per line.
std::vector<std::string> run_session(const std::string& script, const HarnessOptions& options = {});

}  // namespace vh::test
