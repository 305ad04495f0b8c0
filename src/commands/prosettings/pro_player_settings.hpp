#pragma once
// The settings scraped from a pro player's page: who the player is, the page's
// address, every labelled table cell as text, and the game settings read from
// particular cells (null where a cell is missing or does not fit its rule).

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "json/codec.hpp"

namespace vh::prosettings {

// Label → cell text; the first non-empty cell of a label counts.
using CellTable = std::map<std::string, std::string, std::less<>>;

struct ProPlayerSettings {
    std::string player_name;
    std::string team;
    std::string source_url;
    CellTable raw_fields;
    std::optional<std::uint32_t> dpi;
    std::optional<float> sensitivity;
    std::optional<float> edpi;
    std::optional<std::uint32_t> polling_rate;
    std::optional<float> zoom_sensitivity;
    std::optional<std::uint32_t> windows_sensitivity;
    std::optional<std::uint32_t> crosshair_style;
    std::optional<float> crosshair_size;
    std::optional<float> crosshair_gap;
    std::optional<float> crosshair_thickness;
    std::optional<bool> crosshair_dot;
    std::optional<std::uint32_t> crosshair_color;
    std::optional<std::uint32_t> crosshair_color_r;
    std::optional<std::uint32_t> crosshair_color_g;
    std::optional<std::uint32_t> crosshair_color_b;
    std::optional<std::uint32_t> crosshair_alpha;
    std::optional<bool> crosshair_outline;
    std::optional<float> crosshair_outline_thickness;
    std::optional<bool> crosshair_t_style;
    std::optional<bool> crosshair_use_alpha;
    std::optional<bool> crosshair_recoil;
    std::optional<std::string> crosshair_share_code;
    std::optional<float> fixed_crosshair_gap;
    std::optional<std::uint32_t> resolution_w;
    std::optional<std::uint32_t> resolution_h;
    std::optional<std::string> aspect_ratio;
    std::optional<std::string> display_mode;
    std::optional<std::string> scaling_mode;
    std::optional<float> viewmodel_fov;
    std::optional<float> viewmodel_offset_x;
    std::optional<float> viewmodel_offset_y;
    std::optional<float> viewmodel_offset_z;
};
VH_JSON_RECORD(ProPlayerSettings, player_name, team, source_url, raw_fields, dpi, sensitivity, edpi, polling_rate,
               zoom_sensitivity, windows_sensitivity, crosshair_style, crosshair_size, crosshair_gap,
               crosshair_thickness, crosshair_dot, crosshair_color, crosshair_color_r, crosshair_color_g,
               crosshair_color_b, crosshair_alpha, crosshair_outline, crosshair_outline_thickness, crosshair_t_style,
               crosshair_use_alpha, crosshair_recoil, crosshair_share_code, fixed_crosshair_gap, resolution_w,
               resolution_h, aspect_ratio, display_mode, scaling_mode, viewmodel_fov, viewmodel_offset_x,
               viewmodel_offset_y, viewmodel_offset_z)

}  // namespace vh::prosettings
