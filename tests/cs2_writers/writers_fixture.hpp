#pragma once
// A temporary HOME with its own data folder, and commands run against it
// through the harness.

#include <gtest/gtest.h>

#include <string>

#include "json/codec.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {

class WritersTest : public ::testing::Test {
protected:
    HarnessRun run(const std::string& command, const std::string& json) {
        return invoke(command, json, {{{"HOME", home_.str()}, {"APPDATA", home_.str()}}, ""});
    }
    // A JSON string literal of `s`.
    static std::string quoted(const std::string& s) { return json::to_text(s); }
    std::string at(const std::string& relative) const { return (home_.path() / relative).string(); }

    TempDir home_;
};

}  // namespace vh::test
