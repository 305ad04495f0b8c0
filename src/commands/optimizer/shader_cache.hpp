#pragma once
// Emptying the shader-cache folders of DirectX, the graphics drivers and Steam.

#include <cstdint>
#include <string>
#include <vector>

#include "commands/optimizer/tweak_result.hpp"

namespace vh::optimizer {

struct ShaderCacheBases {
    std::string local_app_data;  // empty when unknown
    std::string program_files;
};

// LOCALAPPDATA, and "ProgramFiles(x86)" else "ProgramFiles" else "C:\Program Files (x86)".
ShaderCacheBases shader_cache_bases_from_env();

// One cache folder: a base folder from the environment and the names below it.
struct CacheFolder {
    std::string base;
    std::vector<std::string> below;
    std::string path() const;
};

// The cache folders in processing order. A base that is not an absolute path
// gives no folder, so nothing is ever deleted relative to the current folder.
std::vector<CacheFolder> shader_cache_folders(const ShaderCacheBases& bases);

struct CleanCount {
    std::uint64_t removed = 0;
    std::uint64_t failed = 0;
};

// Deletes each direct entry of the folder (a subfolder with all it holds).
// Links are deleted as links and never followed: a folder reached through a
// link below its base is passed over, like a missing one.
void empty_cache_folder(const CacheFolder& folder, CleanCount& count);

std::string shader_cache_message(const CleanCount& count);

TweakResult clear_shader_cache();

}  // namespace vh::optimizer
