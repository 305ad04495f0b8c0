// One descriptor per game setting, section by section, in the stores' field order: default,
// console variable, how the game's files, the generated autoexec and a pro player's page hold
// it, and its control's range and label. The section records, their defaults, the reader of
// the game's files, the autoexec and tab listings, the pro import and the tabs' sliders and
// switches all come from here; where the autoexec writes a setting is its layout
// (autoexec/autoexecLayout.ts).

import { displayModeOf, isOff, isOn, notOff, positiveNumber, refreshRateOf } from "./rawRules";
import { defaultsOf, flag, num, type ValuesOf } from "./settingDescriptor";

const MVP = "mvp";
const UNSAFE = "workshop_unsafe";
const VOLUME = { min: 0, max: 1, step: 0.01, decimals: 2 };
/** How a frame-rate limit of 0 (none) is shown. */
export const NO_LIMIT = "∞";
const FPS = { step: 1, decimals: 0, zero: NO_LIMIT };

export const VIEWMODEL_TABLE = {
  fov: num(68, "viewmodel_fov"),
  offsetX: num(2.5, "viewmodel_offset_x"),
  offsetY: num(0, "viewmodel_offset_y"),
  offsetZ: num(-1.5, "viewmodel_offset_z"),
  rightHand: flag(true, "cl_righthand", { read: notOff }),
  bobLowerAmt: num(21, "cl_bob_lower_amt"),
  bobAmtLat: num(0.33, "cl_bobamt_lat"),
  bobAmtVert: num(0.14, "cl_bobamt_vert"),
  bobCycle: num(0.98, "cl_bobcycle"),
  shiftLeftAmt: num(1.5, "cl_viewmodel_shift_left_amt"),
  shiftRightAmt: num(0.75, "cl_viewmodel_shift_right_amt"),
};

export const HUD_TABLE = {
  scale: num(0.85, "hud_scaling", { write: MVP, pro: true, range: { min: 0.5, max: 0.95, step: 0.05, decimals: 2 } }),
  color: num(0, "cl_hud_color", { write: MVP, pro: { field: "cl_hud_color", as: "hudColor" } }),
  backgroundAlpha: num(0.5, "cl_hud_background_alpha", { range: { min: 0, max: 1, step: 0.05 } }),
  healthAmmoStyle: num(0, "cl_hud_healthammo_style", { write: "removed" }),
  showBombUnderRadar: flag(true, "cl_hud_bomb_under_radar", { label: "Бомба под радаром" }),
  radarScale: num(0.35, "cl_radar_scale", { write: MVP, pro: true, range: { min: 0.25, max: 1, step: 0.05, decimals: 2 }, label: "Масштаб радара" }),
  radarRotate: flag(true, "cl_radar_rotate", { write: MVP, pro: true, label: "Вращать радар", hint: "cl_radar_rotate" }),
  radarAlwaysCentered: flag(false, "cl_radar_always_centered", { write: MVP, pro: true, label: "Всегда центрировать", hint: "cl_radar_always_centered" }),
  radarIconScaleMin: num(0.6, "cl_radar_icon_scale_min", { write: MVP, pro: "cl_radar_hud_scale" }),
  radarSquareWithScoreboard: flag(true, "cl_radar_square_with_scoreboard", { write: MVP, pro: true }),
  showTargetId: flag(true, "hud_showtargetid", { write: MVP, label: "Target ID (ник/HP над прицелом)" }),
  showLoadout: flag(true, "cl_showloadout", { write: UNSAFE, label: "Снаряжение (loadout)" }),
};

export const MOUSE_TABLE = {
  sensitivity: num(2, "sensitivity", { write: UNSAFE, pro: true, range: { min: 0.1, max: 10, step: 0.05, decimals: 2 }, label: "Значение" }),
  zoomSensitivity: num(1, "zoom_sensitivity_ratio_mouse", { write: "removed", pro: true, range: { min: 0.5, max: 2, step: 0.05, decimals: 2 }, label: "Множитель" }),
  rawInput: flag(true, "m_rawinput", { read: notOff }),
  mouseAccel: flag(false, "m_mouseaccel2", { read: positiveNumber }),
  mPitch: num(0.022, "m_pitch", { write: UNSAFE }),
  mYaw: num(0.022, "m_yaw", { write: UNSAFE }),
  myDpi: num(800, undefined, { range: { min: 100, max: 32000, step: 50 }, label: "DPI мыши" }),
  mousepadWidthCm: num(45, undefined, { range: { min: 10, max: 200, step: 1 }, label: "Ширина, см" }),
  mousepadHeightCm: num(40, undefined, { range: { min: 10, max: 120, step: 1 }, label: "Высота, см" }),
};

export const SOUND_TABLE = {
  menuMusicVolume: num(0, "snd_menumusic_volume", { write: MVP, range: VOLUME }),
  mvpVolume: num(0, "snd_mvp_volume", { write: MVP, range: VOLUME }),
  roundEndVolume: num(0, "snd_roundend_volume", { write: MVP, range: VOLUME }),
  roundStartVolume: num(0, "snd_roundstart_volume", { write: MVP, range: VOLUME }),
  tenSecondWarningVolume: num(0, "snd_tensecondwarning_volume", { write: MVP, range: VOLUME }),
  deathCameraVolume: num(0, "snd_deathcamera_volume", { write: MVP, range: VOLUME }),
  mixAhead: num(0.05, "snd_mixahead", { write: UNSAFE, range: { min: 0.01, max: 0.1, step: 0.005, decimals: 3 } }),
  muteLoseFocus: flag(true, "snd_mute_losefocus", { write: UNSAFE, hint: "Глушить звук когда окно неактивно" }),
  mapObjectiveVolume: num(0, "snd_mapobjective_volume", { write: MVP, range: VOLUME }),
};

export const VIDEO_TABLE = {
  resWidth: num(1920, "setting.defaultres", { file: "resolution_width", label: "Ширина" }),
  resHeight: num(1080, "setting.defaultresheight", { file: "resolution_height", label: "Высота" }),
  refreshRate: num(144, "setting.refreshrate_numerator", { read: refreshRateOf, file: "refresh_rate", label: "Частота обновления" }),
  displayMode: num(1, "setting.fullscreen", { read: displayModeOf, pro: { field: "display_mode", as: "displayMode" }, file: "display_mode", label: "Режим экрана" }),
  aspectRatioMode: num(1, "setting.aspectratiomode", { pro: { field: "aspect_ratio", as: "aspectRatio" }, file: "aspect_ratio_mode" }),
  vsync: num(0, "setting.mat_vsync", { pro: { field: "wait_for_vertical_sync", as: "flag" }, file: "vsync", label: "V-Sync" }),
  shaderQuality: num(0, "setting.shaderquality", { pro: { field: "shader_detail", as: "quality" }, file: "shader_quality", label: "Шейдеры" }),
  textureFilterQuality: num(0, "setting.r_texturefilteringquality", { pro: { field: "texture_filtering_mode", as: "textureFiltering" }, file: "texture_filter_quality", label: "Фильтрация текстур" }),
  msaaSamples: num(0, "setting.msaa_samples", { pro: { field: ["multisampling_anti-aliasing_mode", "multisampling_anti_aliasing_mode"], as: "msaa" }, file: "msaa_samples", label: "MSAA" }),
  cmaaEnable: flag(false, "setting.r_csgo_cmaa_enable", { read: isOn, file: "cmaa_enable", label: "CMAA (FXAA)" }),
  shadowQuality: num(0, "setting.videocfg_shadow_quality", { pro: { field: "global_shadow_quality", as: "shadowQuality" }, file: "shadow_quality", label: "Тени" }),
  textureDetail: num(0, "setting.videocfg_texture_detail", { pro: { field: "model_texture_detail", as: "quality" }, file: "texture_detail", label: "Текстуры" }),
  particleDetail: num(0, "setting.videocfg_particle_detail", { pro: { field: "particle_detail", as: "quality" }, file: "particle_detail", label: "Частицы" }),
  aoDetail: num(0, "setting.videocfg_ao_detail", { file: "ao_detail", label: "Ambient Occlusion" }),
  fsrDetail: num(0, "setting.videocfg_fsr_detail", { file: "fsr_detail", signed: true }),
  lowLatency: num(1, "setting.r_low_latency", { pro: { field: "nvidia_reflex_low_latency", as: "lowLatency" }, file: "low_latency", label: "NVIDIA Reflex (r_low_latency)" }),
  cpuLevel: num(2, "setting.cpu_level", { file: "cpu_level" }),
  gpuLevel: num(2, "setting.gpu_level", { file: "gpu_level" }),
  gpuMemLevel: num(2, "setting.gpu_mem_level", { file: "gpu_mem_level" }),
  highDpi: flag(false, "setting.high_dpi", { read: isOn, file: "high_dpi", label: "High DPI" }),
};

export const GAMEPLAY_TABLE = {
  fpsMax: num(400, "fps_max", { write: MVP, pro: ["fps_max", "max_fps"], range: { min: 0, max: 999, ...FPS } }),
  fpsMaxMenu: num(30, "fps_max_menu", { write: MVP, pro: true, range: { min: 0, max: 240, ...FPS } }),
  rate: num(786432, "rate", { write: UNSAFE, pro: true, range: { min: 196608, max: 786432, step: 1, decimals: 0 } }),
  interpRatio: num(1, "cl_interp_ratio", { write: "legacy", pro: true }),
  autoWeaponSwitch: flag(false, "cl_autowepswitch", { write: MVP, pro: true, hint: "Автоподбор оружия сразу переключает на поднятое" }),
  disableFreezecam: flag(true, "cl_disablefreezecam", { write: MVP, pro: true, hint: "Отключить freeze cam после смерти" }),
  disableHints: flag(true, "gameinstructor_enable", { read: isOff, inverted: true, write: UNSAFE, pro: true, label: "gameinstructor_enable 0", hint: "Отключить подсказки в игре" }),
  teamIdOverheadMode: num(2, "cl_teamid_overhead_mode", { write: UNSAFE, pro: true }),
  teammateColorsShow: flag(true, "cl_teammate_colors_show", { read: notOff, write: UNSAFE, pro: true, hint: "Цвета тиммейтов на радаре" }),
  deathNoticesShowNumbers: flag(true, "cl_deathnotices_show_numbers", { write: MVP, pro: true, hint: "Показывать номера игроков в киллфиде" }),
  showObserverCrosshair: num(2, "cl_show_observer_crosshair", { write: UNSAFE, pro: true }),
  drawTracersFirstperson: flag(true, "r_drawtracers_firstperson", { write: UNSAFE, pro: true, hint: "Показывать трассеры от выстрелов" }),
  playerVisibilityMode: num(1, "r_player_visibility_mode", { write: UNSAFE, pro: true }),
  sniperDelayUnscope: flag(false, "cl_sniper_delay_unscope", { write: UNSAFE, pro: true, hint: "Задержка разжатия снайперки" }),
  sanitizePlayerNames: flag(false, "cl_sanitize_player_names", { write: UNSAFE, pro: true, hint: "Цензурировать ники игроков" }),
};

/** The six sections under the names the store keeps them. */
export const SETTING_TABLES = {
  viewmodel: VIEWMODEL_TABLE,
  hud: HUD_TABLE,
  mouse: MOUSE_TABLE,
  sound: SOUND_TABLE,
  video: VIDEO_TABLE,
  game: GAMEPLAY_TABLE,
};

export type SectionId = keyof typeof SETTING_TABLES;

export type ViewmodelSettings = ValuesOf<typeof VIEWMODEL_TABLE>;
export type HudSettings = ValuesOf<typeof HUD_TABLE>;
export type MouseSettings = ValuesOf<typeof MOUSE_TABLE>;
export type SoundSettings = ValuesOf<typeof SOUND_TABLE>;
export type VideoSettings = ValuesOf<typeof VIDEO_TABLE>;
export type GameplaySettings = ValuesOf<typeof GAMEPLAY_TABLE>;

export const DEFAULT_VIEWMODEL = defaultsOf(VIEWMODEL_TABLE);
export const DEFAULT_HUD = defaultsOf(HUD_TABLE);
export const DEFAULT_MOUSE = defaultsOf(MOUSE_TABLE);
export const DEFAULT_SOUND = defaultsOf(SOUND_TABLE);
export const DEFAULT_VIDEO = defaultsOf(VIDEO_TABLE);
export const DEFAULT_GAMEPLAY = defaultsOf(GAMEPLAY_TABLE);
