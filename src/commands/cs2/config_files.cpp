#include "commands/cs2/config_parsers.hpp"
#include "commands/cs2/current_config.hpp"
#include "platform/env.hpp"
#include "platform/files.hpp"

namespace vh::cs2 {

namespace {

using Parser = SettingMap (*)(std::string_view);

struct ConfigFile {
    const char* name;
    Parser parse;
};

constexpr ConfigFile game_cfg_files[] = {
    {"config.cfg", parse_cfg_text},
    {"autoexec.cfg", parse_cfg_text},
};
constexpr ConfigFile user_cfg_files[] = {
    {"cs2_user_convars_0_slot0.vcfg", parse_vcfg_text},
    {"cs2_user_keys_0_slot0.vcfg", parse_vcfg_text},
    {"cs2_video.txt", parse_video_text},
};

// Lays each file's settings over `raw`, so the later file wins.
template <std::size_t N>
void layer_files(SettingMap& raw, const std::optional<std::string>& folder, const ConfigFile (&files)[N]) {
    if (!folder) return;
    for (const ConfigFile& file : files) {
        const auto text = platform::read_text_file(platform::join_path(*folder, file.name));
        if (!text) continue;
        SettingMap layer = file.parse(*text);
        layer.merge(raw);  // moves over only the names this file does not set
        raw = std::move(layer);
    }
}

}  // namespace

CurrentConfig read_game_config(const std::optional<std::string>& cfg_path,
                               const std::optional<std::string>& userdata_cfg_path) {
    SettingMap raw;
    layer_files(raw, cfg_path, game_cfg_files);
    layer_files(raw, userdata_cfg_path, user_cfg_files);
    return build_current_config(std::move(raw));
}

}  // namespace vh::cs2
