/*
 * Deletes the contents of a fixed set of cache folders and reports how much went.
 * clear_shader_cache reads the base folders from the environment, turns them into CacheFolder
 * values and empties each in turn, adding to one shared CleanCount that the final message is built
 * from. Each folder is reached name by name from its base, and its entries are removed through the
 * folder already opened. The cache folders themselves stay in place.
 */
#include "commands/optimizer/shader_cache.hpp"

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "platform/env.hpp"
#include "platform/files/files.hpp"
#include "platform/files/open_folder.hpp"

namespace vh::optimizer {
namespace fs = std::filesystem;
namespace {

CacheFolder folder_below(const std::string& base, std::initializer_list<const char*> names) {
    return {base, std::vector<std::string>(names.begin(), names.end())};
}

// The cache folder opened from its base through descriptors, never through a
// link; nullopt when it is passed over (missing, or reached through a link).
// Throws FileError when it exists but cannot be opened for listing.
std::optional<platform::OpenFolder> open_cache_folder(const CacheFolder& folder) {
    // An empty result here skips the loop and is returned as it is, so a base that gives no folder
    // counts as passed over.
    std::optional<platform::OpenFolder> at = platform::OpenFolder::open(folder.base);
    for (std::size_t i = 0; at && i < folder.below.size(); ++i) {
        try {
            at = at->child(folder.below[i]);
        } catch (const platform::FileError& e) {
            const bool last = i + 1 == folder.below.size();
            // Trouble above the last name means the cache folder was not reached, so it is passed
            // over whatever the error. At the last name only a missing folder (ENOENT) or a link
            // (ELOOP) is; anything else, such as denied access, goes to the caller and is counted
            // as a failure.
            if (!last || e.code == ENOENT || e.code == ELOOP) return std::nullopt;
            throw;
        }
    }
    return at;
}

}  // namespace

ShaderCacheBases shader_cache_bases_from_env() {
    ShaderCacheBases bases;
    if (const platform::Lookup local = platform::env_var("LOCALAPPDATA"); local.ok())
        bases.local_app_data = local.value;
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
    // On Windows an absolute path needs both a drive and a root, so "C:cache" gives no folders.
    // The two bases are tested separately: an unusable one does not hold back the other's folders.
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
    std::vector<std::string> names;
    std::optional<platform::OpenFolder> opened;
    try {
        opened = open_cache_folder(folder);
        if (!opened) return;
        // The names are all read before the first deletion, so removing entries cannot disturb the
        // listing.
        names = opened->entry_names();
    } catch (const platform::FileError&) {
        // A folder that cannot be opened or listed adds one failure, however many entries it
        // holds.
        ++count.failed;
        return;
    }
    for (const std::string& name : names) {
        // Counts direct entries: a subfolder with a thousand files adds one to removed, not a
        // thousand.
        if (opened->remove_entry(name)) ++count.removed;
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
    for (const CacheFolder& folder : shader_cache_folders(shader_cache_bases_from_env()))
        empty_cache_folder(folder, count);
    // The success flag is true whatever the counts are; failed deletions show only in the message.
    return {"Clear Shader Cache", true, shader_cache_message(count)};
}

}  // namespace vh::optimizer
