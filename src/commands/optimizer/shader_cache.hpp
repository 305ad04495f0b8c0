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

// The cache folders in processing order. A base that is not an absolute path
// gives no folder, so nothing is ever deleted relative to the current folder.
std::vector<std::string> shader_cache_folders(const ShaderCacheBases& bases);

struct CleanCount {
    std::uint64_t removed = 0;
    std::uint64_t failed = 0;
};

// Deletes each direct entry of `folder` (a subfolder with all it holds). Links
// are deleted as links and never followed; a folder that is itself a link is
// passed over, like a missing one.
void empty_cache_folder(const std::string& folder, CleanCount& count);

std::string shader_cache_message(const CleanCount& count);

TweakResult clear_shader_cache();

}  // namespace vh::optimizer
