#include "commands/optimizer/shader_cache.hpp"

#include <filesystem>
#include <initializer_list>

#include "platform/env.hpp"

namespace vh::optimizer {
namespace fs = std::filesystem;
namespace {

CacheFolder folder_below(const std::string& base, std::initializer_list<const char*> names) {
    return {base, std::vector<std::string>(names.begin(), names.end())};
}

// False when a name below the base is a link (or cannot be looked at).
bool reached_without_links(const CacheFolder& folder) {
    fs::path path = folder.base;
    for (const std::string& name : folder.below) {
        path /= name;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(path, ec)) || ec) return false;
    }
    return true;
}

// Removes one entry without following a link anywhere below it.
bool remove_entry(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec) return false;
    if (fs::is_directory(status)) {
        fs::remove_all(path, ec);
    } else {
        fs::remove(path, ec);
    }
    return !ec;
}

}  // namespace

ShaderCacheBases shader_cache_bases_from_env() {
    ShaderCacheBases bases;
    if (const platform::Lookup local = platform::env_var("LOCALAPPDATA"); local.ok()) bases.local_app_data = local.value;
    platform::Lookup program = platform::env_var("ProgramFiles(x86)");
    if (!program.ok()) program = platform::env_var("ProgramFiles");
    bases.program_files = program.ok() ? program.value : "C:\\Program Files (x86)";
    return bases;
}

std::string CacheFolder::path() const {
    std::string out = base;
    for (const std::string& name : below) out = platform::join_path(out, name);
    return out;
}

std::vector<CacheFolder> shader_cache_folders(const ShaderCacheBases& bases) {
    std::vector<CacheFolder> folders;
    const std::string& local = bases.local_app_data;
    if (fs::path(local).is_absolute()) {
        folders.push_back(folder_below(local, {"Temp", "DirectX Shader Cache"}));
        folders.push_back(folder_below(local, {"NVIDIA", "DXCache"}));
        folders.push_back(folder_below(local, {"NVIDIA", "GLCache"}));
        folders.push_back(folder_below(local, {"AMD", "DxCache"}));
    }
    if (fs::path(bases.program_files).is_absolute())
        folders.push_back(folder_below(bases.program_files, {"Steam", "steamapps", "shadercache", "730"}));
    return folders;
}

void empty_cache_folder(const CacheFolder& folder, CleanCount& count) {
    std::error_code ec;
    const std::string path = folder.path();
    if (!fs::exists(fs::status(path, ec)) || !reached_without_links(folder)) return;
    fs::directory_iterator it(path, ec);
    if (ec) {
        ++count.failed;
        return;
    }
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        if (remove_entry(it->path())) ++count.removed;
        else ++count.failed;
    }
}

std::string shader_cache_message(const CleanCount& count) {
    if (count.failed > 0)
        return "Удалено " + std::to_string(count.removed) + " объектов. Не удалось удалить " +
               std::to_string(count.failed) + " (файлы заняты).";
    return "Удалено " + std::to_string(count.removed) +
           " объектов из кэша шейдеров. Запустите CS2 — шейдеры перекомпилируются автоматически.";
}

TweakResult clear_shader_cache() {
    CleanCount count;
    for (const CacheFolder& folder : shader_cache_folders(shader_cache_bases_from_env())) empty_cache_folder(folder, count);
    return {"Clear Shader Cache", true, shader_cache_message(count)};
}

}  // namespace vh::optimizer
