// The I/O half of reading the configuration: the five files, in their order.
#include "commands/cs2/config_parsers.hpp"
#include "commands/cs2/current_config.hpp"
#include "platform/env.hpp"
#include "platform/files/files.hpp"

namespace vh::cs2 {

namespace {

using Parser = void (*)(std::string_view, SettingMap&);

struct ConfigFile {
    bool in_user_folder;
    const char* name;
    Parser parse;
};

// In order of precedence: a later file's setting replaces an earlier one.
constexpr ConfigFile config_files[] = {
    {false, "config.cfg", parse_cfg_text},
    {false, "autoexec.cfg", parse_cfg_text},
    {true, "cs2_user_convars_0_slot0.vcfg", parse_vcfg_text},
    {true, "cs2_user_keys_0_slot0.vcfg", parse_vcfg_text},
    {true, "cs2_video.txt", parse_video_text},
};

}  // namespace

CurrentConfig read_game_config(const std::optional<std::string>& cfg_path,
                               const std::optional<std::string>& userdata_cfg_path) {
    std::optional<std::string> texts[std::size(config_files)];
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < std::size(config_files); ++i) {
        const auto& folder = config_files[i].in_user_folder ? userdata_cfg_path : cfg_path;
        if (!folder || !platform::can_name_file(*folder)) continue;
        texts[i] = platform::read_text_file(platform::join_path(*folder, config_files[i].name));
        if (texts[i]) bytes += texts[i]->size();
    }
    SettingMap raw;
    // Room for the usual case without a pass to count lines: the game's lines
    // average over 24 bytes, and a setting's name and value are no longer
    // than its line and a bind's prefix. Other texts make the map grow.
    const std::size_t lines = bytes / 24;
    raw.reserve(lines, bytes + lines * std::string_view("bind_").size());
    for (std::size_t i = 0; i < std::size(config_files); ++i)
        if (texts[i]) config_files[i].parse(*texts[i], raw);
    return build_current_config(std::move(raw));
}

}  // namespace vh::cs2
