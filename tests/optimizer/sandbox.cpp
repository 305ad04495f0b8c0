/*
 * Keeps what a command reads and writes under one temp folder and leads it there through env,
 * which run() passes along on every call. The test's own registry object uses the same
 * registry.json, so planted values reach the commands and their changes can be read back. Planting
 * throws on failure, so a broken setup stops a test instead of skewing its result.
 */
#include "sandbox.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/linux/registry_store.hpp"
#include "platform/linux/registry_store_text.hpp"

namespace vh::test {

namespace reg = platform::registry;

Sandbox::Sandbox(bool in_memory) : dir(in_memory ? TempDir::in_memory() : TempDir()), tools(dir.path() / "tools") {
    std::filesystem::create_directories(dir.path() / "home");
    env = {
        {"PATH", tools.bin()},
        {"HOME", (dir.path() / "home").string()},
        {"APPDATA", (dir.path() / "appdata").string()},
        {"VARNHOLT_REGISTRY", (dir.path() / "registry.json").string()},
    };
    // Looks the path up in env when called, and holds this, so the Sandbox must stay where it was
    // built.
    registry_ = reg::make_emulated_registry([this] { return reg::StoreLocation{{}, env.at("VARNHOLT_REGISTRY")}; }, {});
}

std::filesystem::path Sandbox::backups_dir() const { return dir.path() / "appdata" / "Brenlow" / "optimizer-backups"; }

std::vector<std::string> Sandbox::backup_files() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With ec, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(backups_dir(), ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Sandbox::backup_text(const std::string& file_name) const { return read_all(backups_dir() / file_name); }

void Sandbox::plant_backup(const std::string& file_name, const std::string& text) const {
    dir.write("appdata/Brenlow/optimizer-backups/" + file_name, text);
}

void Sandbox::plant_key(reg::Hive hive, const std::string& path) const {
    if (!registry_->create(hive, path).key) throw std::runtime_error("cannot plant key " + path);
}

void Sandbox::plant_value(reg::Hive hive, const std::string& path, const std::string& name,
                          const reg::Value& value) const {
    const reg::Opened opened = registry_->create(hive, path);
    if (!opened.key || !opened.key->write(name, value).ok()) throw std::runtime_error("cannot plant " + name);
}

std::string Sandbox::registry_value(reg::Hive hive, const std::string& path, const std::string& name) const {
    const reg::Opened opened = registry_->open(hive, path, reg::Access::read);
    const std::optional<reg::Value> value = opened.key ? opened.key->read(name) : std::nullopt;
    if (!value) return "absent";
    std::string text = std::to_string(std::uint32_t(value->type())) + ":";
    if (const auto dword = value->as_dword()) return text + std::to_string(*dword);
    if (const auto str = value->as_text()) return text + "\"" + *str + "\"";
    return text + "?";
}

void Sandbox::fill_registry(std::size_t room) const {
    const std::string key = "Software\\Filler";
    const std::size_t first = reg::max_store_bytes / 2;
    plant_value(reg::Hive::current_user, key, "Filler", reg::Value::text(std::string(first, 'x')));
    const std::size_t written = std::filesystem::file_size(env.at("VARNHOLT_REGISTRY"));
    // The first write measures the overhead around the text. With a cap of 1000, room 100, first
    // 500 and a measured 560, filler is 840, and with the 60 of overhead the file ends at 900.
    const std::size_t filler = first + reg::max_store_bytes - room - written;
    plant_value(reg::Hive::current_user, key, "Filler", reg::Value::text(std::string(filler, 'x')));
}

void Sandbox::break_registry() {
    // A plain file as the parent makes opening the path fail even for root, whom permission bits
    // would not stop.
    dir.write("not-a-folder", "");
    env["VARNHOLT_REGISTRY"] = (dir.path() / "not-a-folder" / "registry.json").string();
}

}  // namespace vh::test
