#include "commands/optimizer/shader_cache.hpp"

#include <filesystem>
#include <initializer_list>

#include "platform/env.hpp"

namespace vh::optimizer {
namespace fs = std::filesystem;
namespace {

std::string joined(std::string base, std::initializer_list<const char*> parts) {
    for (const char* part : parts) base = platform::join_path(base, part);
    return base;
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

std::vector<std::string> shader_cache_folders(const ShaderCacheBases& bases) {
    std::vector<std::string> folders;
    const std::string& local = bases.local_app_data;
    if (fs::path(local).is_absolute()) {
        folders.push_back(joined(local, {"Temp", "DirectX Shader Cache"}));
        folders.push_back(joined(local, {"NVIDIA", "DXCache"}));
        folders.push_back(joined(local, {"NVIDIA", "GLCache"}));
        folders.push_back(joined(local, {"AMD", "DxCache"}));
    }
    if (fs::path(bases.program_files).is_absolute())
        folders.push_back(joined(bases.program_files, {"Steam", "steamapps", "shadercache", "730"}));
    return folders;
}

void empty_cache_folder(const std::string& folder, CleanCount& count) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
    fs::directory_iterator it(folder, ec);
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
    for (const std::string& folder : shader_cache_folders(shader_cache_bases_from_env())) empty_cache_folder(folder, count);
    return {"Clear Shader Cache", true, shader_cache_message(count)};
}

}  // namespace vh::optimizer
