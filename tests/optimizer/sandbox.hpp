#pragma once
// One isolated machine for a harness run: its own data folder, emulated
// registry file, and fake tools as the only programs on PATH.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fake_tools.hpp"
#include "platform/registry.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {

class Sandbox {
public:
    // In a memory file system with `in_memory`, where there is one.
    explicit Sandbox(bool in_memory = false);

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

    // The sandbox's emulated registry, as the commands see it.
    platform::registry::Registry& registry() const { return *registry_; }
    void plant_key(platform::registry::Hive hive, const std::string& path) const;
    void plant_value(platform::registry::Hive hive, const std::string& path, const std::string& name,
                     const platform::registry::Value& value) const;
    // "absent", or the value's type number and data, e.g. "4:5" or "1:\"0\"".
    std::string registry_value(platform::registry::Hive hive, const std::string& path, const std::string& name) const;
    // Fills the registry's file up to `room` bytes below the store's cap.
    void fill_registry(std::size_t room) const;
    // Makes every registry change fail, as on a machine without the rights.
    void break_registry();

private:
    std::unique_ptr<platform::registry::Registry> registry_;
};

}  // namespace vh::test
