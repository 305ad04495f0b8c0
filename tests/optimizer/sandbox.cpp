#include "sandbox.hpp"

#include <algorithm>

namespace vh::test {

Sandbox::Sandbox() : tools(dir.path() / "tools") {
    std::filesystem::create_directories(dir.path() / "home");
    env = {
        {"PATH", tools.bin()},
        {"HOME", (dir.path() / "home").string()},
        {"APPDATA", (dir.path() / "appdata").string()},
        {"VARNHOLT_REGISTRY", (dir.path() / "registry.json").string()},
    };
}

std::filesystem::path Sandbox::backups_dir() const { return dir.path() / "appdata" / "Brenlow" / "optimizer-backups"; }

std::vector<std::string> Sandbox::backup_files() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(backups_dir(), ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Sandbox::backup_text(const std::string& file_name) const { return read_all(backups_dir() / file_name); }

void Sandbox::plant_backup(const std::string& file_name, const std::string& text) const {
    dir.write("appdata/Brenlow/optimizer-backups/" + file_name, text);
}

}  // namespace vh::test
