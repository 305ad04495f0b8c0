#pragma once
// Records of the game's installation and configuration as the commands answer
// them; every value is the text found in the game's files, null when absent.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/cs2/setting_map.hpp"
#include "json/codec.hpp"

namespace vh::cs2 {

struct SteamProfile {
    std::string steam_id;  // the user's folder name under userdata
    std::string userdata_cfg_path;  // <steam root>/userdata/<id>/730/local/cfg
    std::optional<std::uint64_t> last_modified_unix;  // newest of the three settings files
};
VH_JSON_RECORD(SteamProfile, steam_id, userdata_cfg_path, last_modified_unix)

struct Cs2Installation {
    bool found = false;
    std::optional<std::string> install_path;
    std::optional<std::string> cfg_path;
    std::optional<std::string> userdata_cfg_path;  // of the first profile
    std::optional<std::string> steam_id;  // of the first profile
    std::vector<SteamProfile> steam_profiles;  // newest first
};
VH_JSON_RECORD(Cs2Installation, found, install_path, cfg_path, userdata_cfg_path, steam_id, steam_profiles)

using Setting = std::optional<std::string>;

struct CrosshairConfig {
    Setting style, size, gap, thickness, dot, color, alpha, outline, outline_thickness, t_style, use_alpha;
    Setting share_code;  // never read from the files: always null
};
VH_JSON_RECORD(CrosshairConfig, style, size, gap, thickness, dot, color, alpha, outline, outline_thickness, t_style,
               use_alpha, share_code)

struct VideoConfig {
    Setting resolution_width, resolution_height, refresh_rate, display_mode, aspect_ratio_mode, vsync, shader_quality,
        texture_filter_quality, msaa_samples, cmaa_enable, shadow_quality, texture_detail, particle_detail, ao_detail,
        fsr_detail, low_latency, cpu_level, gpu_level, gpu_mem_level, high_dpi, no_window_border;
};
VH_JSON_RECORD(VideoConfig, resolution_width, resolution_height, refresh_rate, display_mode, aspect_ratio_mode, vsync,
               shader_quality, texture_filter_quality, msaa_samples, cmaa_enable, shadow_quality, texture_detail,
               particle_detail, ao_detail, fsr_detail, low_latency, cpu_level, gpu_level, gpu_mem_level, high_dpi,
               no_window_border)

struct HudConfig {
    Setting color, scale, safezone_x, safezone_y, radar_scale, radar_rotate;
};
VH_JSON_RECORD(HudConfig, color, scale, safezone_x, safezone_y, radar_scale, radar_rotate)

struct CurrentConfig {
    CrosshairConfig crosshair;
    SettingMap binds;  // key name in upper case to the bound command
    VideoConfig video;
    HudConfig hud;
    SettingMap raw;  // setting name in lower case to its value
};
VH_JSON_RECORD(CurrentConfig, crosshair, binds, video, hud, raw)

}  // namespace vh::cs2
