// @ts-check
// The game found with two Steam profiles, one day apart, and a filled configuration.

const DAY_SECONDS = 86_400;
const STEAM_ROOT = "C:\\Program Files (x86)\\Steam";
const GAME_FOLDER = `${STEAM_ROOT}\\steamapps\\common\\Counter-Strike Global Offensive`;

/** @returns {import("../../src/bridge/types").Cs2Installation} */
export function sampleInstallation() {
  const now = Math.floor(Date.now() / 1000);
  const profiles = [
    { steam_id: "123456789", userdata_cfg_path: `${STEAM_ROOT}\\userdata\\123456789\\730\\local\\cfg`, last_modified_unix: now },
    {
      steam_id: "987654321",
      userdata_cfg_path: `${STEAM_ROOT}\\userdata\\987654321\\730\\local\\cfg`,
      last_modified_unix: now - DAY_SECONDS,
    },
  ];
  return {
    found: true,
    install_path: GAME_FOLDER,
    cfg_path: `${GAME_FOLDER}\\game\\csgo\\cfg`,
    userdata_cfg_path: profiles[0].userdata_cfg_path,
    steam_id: profiles[0].steam_id,
    steam_profiles: profiles,
  };
}

/** @returns {import("../../src/bridge/types").CurrentConfig} */
export function sampleConfig() {
  return {
    crosshair: {
      style: "4",
      size: "2.5",
      gap: "-1",
      thickness: "1",
      dot: "0",
      color: "1",
      alpha: "255",
      outline: "1",
      outline_thickness: "1",
      t_style: "0",
      use_alpha: "1",
      share_code: null,
    },
    binds: { MOUSE1: "+attack", MOUSE2: "+attack2", W: "+forward", SPACE: "+jump" },
    video: {
      resolution_width: "1920",
      resolution_height: "1080",
      refresh_rate: "240",
      display_mode: "1",
      aspect_ratio_mode: "1",
      vsync: "0",
      shader_quality: "0",
      texture_filter_quality: "1",
      msaa_samples: "4",
      cmaa_enable: "0",
      shadow_quality: "2",
      texture_detail: "1",
      particle_detail: "0",
      ao_detail: "0",
      fsr_detail: "0",
      low_latency: "1",
      cpu_level: "2",
      gpu_level: "2",
      gpu_mem_level: "2",
      high_dpi: "0",
      no_window_border: "0",
    },
    hud: { color: "0", scale: "0.85", safezone_x: "1", safezone_y: "1", radar_scale: "0.4", radar_rotate: "1" },
    raw: {},
  };
}
