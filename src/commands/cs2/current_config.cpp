/*
 * Turns the finished settings map into the answer's records. Three tables pair a record field with
 * the setting that fills it, and one template walks whichever table it is given, so showing
 * another setting takes a field and a row rather than new logic. Binds are then gathered from the
 * same map by their name prefix, and the map itself is handed over last as the raw part of the
 * answer.
 */
#include "commands/cs2/current_config.hpp"

#include <array>
#include <utility>

#include "commands/cs2/unicode_case.hpp"

namespace vh::cs2 {

namespace {

// Each record field and the game setting it shows.
template <class R>
using FieldSource = std::pair<Setting R::*, const char*>;

// Names stand in lower case, as the map's keys do. The array size must match the rows: one row too
// many fails to compile, while one too few leaves an empty pair whose null name would reach the
// lookup.
constexpr std::array<FieldSource<CrosshairConfig>, 11> crosshair_sources{{
    {&CrosshairConfig::style, "cl_crosshairstyle"},
    {&CrosshairConfig::size, "cl_crosshairsize"},
    {&CrosshairConfig::gap, "cl_crosshairgap"},
    {&CrosshairConfig::thickness, "cl_crosshairthickness"},
    {&CrosshairConfig::dot, "cl_crosshairdot"},
    {&CrosshairConfig::color, "cl_crosshaircolor"},
    {&CrosshairConfig::alpha, "cl_crosshairalpha"},
    {&CrosshairConfig::outline, "cl_crosshair_drawoutline"},
    {&CrosshairConfig::outline_thickness, "cl_crosshair_outlinethickness"},
    {&CrosshairConfig::t_style, "cl_crosshair_t"},
    {&CrosshairConfig::use_alpha, "cl_crosshairusealpha"},
}};

// The "setting." prefix belongs to the stored name, so it is looked up with it.
constexpr std::array<FieldSource<VideoConfig>, 21> video_sources{{
    {&VideoConfig::resolution_width, "setting.defaultres"},
    {&VideoConfig::resolution_height, "setting.defaultresheight"},
    {&VideoConfig::refresh_rate, "setting.refreshrate_numerator"},
    {&VideoConfig::display_mode, "setting.fullscreen"},
    {&VideoConfig::aspect_ratio_mode, "setting.aspectratiomode"},
    {&VideoConfig::vsync, "setting.mat_vsync"},
    {&VideoConfig::shader_quality, "setting.shaderquality"},
    {&VideoConfig::texture_filter_quality, "setting.r_texturefilteringquality"},
    {&VideoConfig::msaa_samples, "setting.msaa_samples"},
    {&VideoConfig::cmaa_enable, "setting.r_csgo_cmaa_enable"},
    {&VideoConfig::shadow_quality, "setting.videocfg_shadow_quality"},
    {&VideoConfig::texture_detail, "setting.videocfg_texture_detail"},
    {&VideoConfig::particle_detail, "setting.videocfg_particle_detail"},
    {&VideoConfig::ao_detail, "setting.videocfg_ao_detail"},
    {&VideoConfig::fsr_detail, "setting.videocfg_fsr_detail"},
    {&VideoConfig::low_latency, "setting.r_low_latency"},
    {&VideoConfig::cpu_level, "setting.cpu_level"},
    {&VideoConfig::gpu_level, "setting.gpu_level"},
    {&VideoConfig::gpu_mem_level, "setting.gpu_mem_level"},
    {&VideoConfig::high_dpi, "setting.high_dpi"},
    {&VideoConfig::no_window_border, "setting.nowindowborder"},
}};

constexpr std::array<FieldSource<HudConfig>, 6> hud_sources{{
    {&HudConfig::color, "cl_hud_color"},
    {&HudConfig::scale, "hud_scaling"},
    {&HudConfig::safezone_x, "safezonex"},
    {&HudConfig::safezone_y, "safezoney"},
    {&HudConfig::radar_scale, "cl_radar_scale"},
    {&HudConfig::radar_rotate, "cl_radar_rotate"},
}};

// Copies each listed setting that the map holds into its field through the member pointer. A
// setting the map lacks leaves its field null, which differs from one present with an empty value.
template <class R, std::size_t N>
R pick(const SettingMap& raw, const std::array<FieldSource<R>, N>& sources) {
    R record{};
    for (const auto& [field, setting] : sources)
        if (const auto found = raw.find(setting)) record.*field = std::string(*found);
    return record;
}

// Must stay the same prefix the parsers put before a key, or no bind is recognised.
constexpr std::string_view bind_prefix = "bind_";

}  // namespace

CurrentConfig build_current_config(SettingMap raw) {
    CurrentConfig config;
    config.crosshair = pick(raw, crosshair_sources);
    config.video = pick(raw, video_sources);
    config.hud = pick(raw, hud_sources);
    for (const auto& [name, value] : raw) {
        // A view into the map's own name, valid only while raw is untouched.
        std::string_view key = name;
        if (!key.starts_with(bind_prefix)) continue;
        while (key.starts_with(bind_prefix)) key.remove_prefix(bind_prefix.size());
        // Repeated prefixes are all stripped, so "bind_mouse1" gives "MOUSE1", and "bind_w" and
        // "bind_bind_w" both end at the key "W".
        config.binds.set(to_upper_full(key), value);
    }
    // Moved only now, because the picks and the loop above read from it. The bind entries stay in
    // it under their prefixed names.
    config.raw = std::move(raw);
    return config;
}

}  // namespace vh::cs2
