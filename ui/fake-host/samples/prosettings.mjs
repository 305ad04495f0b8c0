// @ts-check
// A filled pro player's record for any page address.

/** @returns {import("../../src/bridge/types").ProPlayerSettings} */
/** @param {string} url */
export function sampleProPlayer(url) {
  return {
    player_name: "mock-player",
    team: "Mock Team",
    source_url: url,
    raw_fields: { dpi: "400", sensitivity: "2", edpi: "800", hz: "4000", zoom_sensitivity_ratio_mouse: "1", resolution: "1280x960" },
    dpi: 400,
    sensitivity: 2,
    zoom_sensitivity: 1,
    polling_rate: 4000,
    crosshair_style: 4,
    crosshair_size: 1.5,
    crosshair_gap: -2,
    crosshair_thickness: 0.5,
    crosshair_dot: false,
    crosshair_color: 1,
    crosshair_color_r: 0,
    crosshair_color_g: 255,
    crosshair_color_b: 0,
    crosshair_alpha: 255,
    crosshair_outline: false,
    crosshair_outline_thickness: 1,
    crosshair_t_style: false,
    crosshair_use_alpha: true,
    crosshair_share_code: null,
    resolution_w: 1280,
    resolution_h: 960,
    aspect_ratio: "4:3",
    display_mode: "Fullscreen",
    scaling_mode: "Stretched",
    edpi: 800,
    windows_sensitivity: null,
    crosshair_recoil: null,
    fixed_crosshair_gap: null,
    viewmodel_fov: null,
    viewmodel_offset_x: null,
    viewmodel_offset_y: null,
    viewmodel_offset_z: null,
  };
}
