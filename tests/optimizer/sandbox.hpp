#pragma once
// One isolated machine for a harness run: its own data folder, emulated
// registry file, and fake tools as the only programs on PATH.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fake_tools.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {

class Sandbox {
public:
    Sandbox();

    TempDir dir;
    FakeTools tools;
    std::map<std::string, std::string> env;

    HarnessRun run(const std::string& command) const { return invoke(command, "{}", {env, ""}); }

    std::filesystem::path backups_dir() const;
    // File names in the rollback folder, sorted.
    std::vector<std::string> backup_files() const;
    std::string backup_text(const std::string& file_name) const;
    // Writes a rollback file of our own making.
    void plant_backup(const std::string& file_name, const std::string& text) const;
};

}  // namespace vh::test
