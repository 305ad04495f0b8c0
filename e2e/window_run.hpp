// Runs the program's test build under Xvfb with a page script and reads the one
// JSON line the script's result is printed as.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "json/value.hpp"
#include "platform/process.hpp"
#include "support/temp_dir.hpp"

namespace vh::e2e {

struct WindowRun {
    platform::ProcessOutput process;
    std::chrono::milliseconds took{};
    json::Value result;  // the last line of standard output, parsed
};

// HOME and the XDG folders inside the temporary home, so local storage and caches stay there, and
// the tests' own fonts (fonts.conf).
std::vector<std::string> home_env(const test::TempDir& home);

// `env` adds NAME=VALUE entries to the program's environment. The limit only ends a run that hangs:
// on a machine loaded several times over a window takes a minute to start.
WindowRun run_window(const test::TempDir& home, const std::string& script, const std::string& screen = "1920x1080x24",
                     std::chrono::seconds limit = std::chrono::seconds(150), const std::vector<std::string>& env = {});

// Compact JSON text of a value.
std::string text(const json::Value& v);

}  // namespace vh::e2e
