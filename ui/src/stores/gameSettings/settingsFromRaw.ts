import { isOffText, isOnText, leadingNumber } from "../configImport/configText";
import {
  DEFAULT_GAMEPLAY,
  DEFAULT_HUD,
  DEFAULT_MOUSE,
  DEFAULT_SOUND,
  DEFAULT_VIDEO,
  DEFAULT_VIEWMODEL,
  type GameplaySettings,
  type HudSettings,
  type MouseSettings,
  type SoundSettings,
  type VideoSettings,
  type ViewmodelSettings,
} from "./sections";

export type RawSettings = Record<string, string>;
type Rule<T> = (raw: RawSettings, fallback: T) => T;
type SectionRules<S> = { [K in keyof S]: Rule<S[K]> };

const has = (raw: RawSettings, name: string) => Object.hasOwn(raw, name);
const numberOf =
  (name: string): Rule<number> =>
  (raw, fallback) =>
    has(raw, name) ? leadingNumber(raw[name], fallback) : fallback;
const flagOf =
  (name: string): Rule<boolean> =>
  (raw, fallback) =>
    has(raw, name) ? isOnText(raw[name]) : fallback;
const notOff =
  (name: string): Rule<boolean> =>
  (raw) =>
    !(has(raw, name) && isOffText(raw[name]));
const isOn =
  (name: string): Rule<boolean> =>
  (raw) =>
    has(raw, name) && isOnText(raw[name]);
const isOff =
  (name: string): Rule<boolean> =>
  (raw) =>
    has(raw, name) && isOffText(raw[name]);
const alwaysDefault = <T,>(_raw: RawSettings, fallback: T) => fallback;

const mouseAccel: Rule<boolean> = (raw) => {
  const text = has(raw, "m_mouseaccel2") ? raw["m_mouseaccel2"] : "";
  return text !== "" && leadingNumber(text, 0) > 0;
};

/** 0 window, 1 fullscreen, 2 borderless. */
const displayMode: Rule<number> = (raw) => {
  if (!(has(raw, "setting.fullscreen") && isOnText(raw["setting.fullscreen"]))) return 0;
  return has(raw, "setting.nowindowborder") && isOnText(raw["setting.nowindowborder"]) ? 2 : 1;
};

const NUMERATOR = "setting.refreshrate_numerator";
const DENOMINATOR = "setting.refreshrate_denominator";

/** Real files hold the rate as a fraction ("74924" over "1000"): a present positive denominator divides, rounded. */
const refreshRate: Rule<number> = (raw, fallback) => {
  const numerator = has(raw, NUMERATOR) ? leadingNumber(raw[NUMERATOR], Number.NaN) : Number.NaN;
  if (!Number.isFinite(numerator)) return fallback;
  const denominator = has(raw, DENOMINATOR) ? leadingNumber(raw[DENOMINATOR], Number.NaN) : Number.NaN;
  return denominator > 0 ? Math.round(numerator / denominator) : numerator;
};

const VIEWMODEL_RULES: SectionRules<ViewmodelSettings> = {
  fov: numberOf("viewmodel_fov"),
  offsetX: numberOf("viewmodel_offset_x"),
  offsetY: numberOf("viewmodel_offset_y"),
  offsetZ: numberOf("viewmodel_offset_z"),
  rightHand: notOff("cl_righthand"),
  bobLowerAmt: numberOf("cl_bob_lower_amt"),
  bobAmtLat: numberOf("cl_bobamt_lat"),
  bobAmtVert: numberOf("cl_bobamt_vert"),
  bobCycle: numberOf("cl_bobcycle"),
  shiftLeftAmt: numberOf("cl_viewmodel_shift_left_amt"),
  shiftRightAmt: numberOf("cl_viewmodel_shift_right_amt"),
};

const HUD_RULES: SectionRules<HudSettings> = {
  scale: numberOf("hud_scaling"),
  color: numberOf("cl_hud_color"),
  backgroundAlpha: numberOf("cl_hud_background_alpha"),
  healthAmmoStyle: numberOf("cl_hud_healthammo_style"),
  showBombUnderRadar: flagOf("cl_hud_bomb_under_radar"),
  radarScale: numberOf("cl_radar_scale"),
  radarRotate: flagOf("cl_radar_rotate"),
  radarAlwaysCentered: flagOf("cl_radar_always_centered"),
  radarIconScaleMin: numberOf("cl_radar_icon_scale_min"),
  radarSquareWithScoreboard: flagOf("cl_radar_square_with_scoreboard"),
  showTargetId: flagOf("hud_showtargetid"),
  showLoadout: flagOf("cl_showloadout"),
};

const MOUSE_RULES: SectionRules<MouseSettings> = {
  sensitivity: numberOf("sensitivity"),
  zoomSensitivity: numberOf("zoom_sensitivity_ratio_mouse"),
  rawInput: notOff("m_rawinput"),
  mouseAccel: mouseAccel,
  mPitch: numberOf("m_pitch"),
  mYaw: numberOf("m_yaw"),
  myDpi: alwaysDefault,
  mousepadWidthCm: alwaysDefault,
  mousepadHeightCm: alwaysDefault,
};

const SOUND_RULES: SectionRules<SoundSettings> = {
  menuMusicVolume: numberOf("snd_menumusic_volume"),
  mvpVolume: numberOf("snd_mvp_volume"),
  roundEndVolume: numberOf("snd_roundend_volume"),
  roundStartVolume: numberOf("snd_roundstart_volume"),
  tenSecondWarningVolume: numberOf("snd_tensecondwarning_volume"),
  deathCameraVolume: numberOf("snd_deathcamera_volume"),
  mixAhead: numberOf("snd_mixahead"),
  muteLoseFocus: flagOf("snd_mute_losefocus"),
  mapObjectiveVolume: numberOf("snd_mapobjective_volume"),
};

const VIDEO_RULES: SectionRules<VideoSettings> = {
  resWidth: numberOf("setting.defaultres"),
  resHeight: numberOf("setting.defaultresheight"),
  refreshRate: refreshRate,
  displayMode: displayMode,
  aspectRatioMode: numberOf("setting.aspectratiomode"),
  vsync: numberOf("setting.mat_vsync"),
  shaderQuality: numberOf("setting.shaderquality"),
  textureFilterQuality: numberOf("setting.r_texturefilteringquality"),
  msaaSamples: numberOf("setting.msaa_samples"),
  cmaaEnable: isOn("setting.r_csgo_cmaa_enable"),
  shadowQuality: numberOf("setting.videocfg_shadow_quality"),
  textureDetail: numberOf("setting.videocfg_texture_detail"),
  particleDetail: numberOf("setting.videocfg_particle_detail"),
  aoDetail: numberOf("setting.videocfg_ao_detail"),
  fsrDetail: numberOf("setting.videocfg_fsr_detail"),
  lowLatency: numberOf("setting.r_low_latency"),
  cpuLevel: numberOf("setting.cpu_level"),
  gpuLevel: numberOf("setting.gpu_level"),
  gpuMemLevel: numberOf("setting.gpu_mem_level"),
  highDpi: isOn("setting.high_dpi"),
};

const GAMEPLAY_RULES: SectionRules<GameplaySettings> = {
  fpsMax: numberOf("fps_max"),
  fpsMaxMenu: numberOf("fps_max_menu"),
  rate: numberOf("rate"),
  interpRatio: numberOf("cl_interp_ratio"),
  autoWeaponSwitch: flagOf("cl_autowepswitch"),
  disableFreezecam: flagOf("cl_disablefreezecam"),
  disableHints: isOff("gameinstructor_enable"),
  teamIdOverheadMode: numberOf("cl_teamid_overhead_mode"),
  teammateColorsShow: notOff("cl_teammate_colors_show"),
  deathNoticesShowNumbers: flagOf("cl_deathnotices_show_numbers"),
  showObserverCrosshair: numberOf("cl_show_observer_crosshair"),
  drawTracersFirstperson: flagOf("r_drawtracers_firstperson"),
  playerVisibilityMode: numberOf("r_player_visibility_mode"),
  sniperDelayUnscope: flagOf("cl_sniper_delay_unscope"),
  sanitizePlayerNames: flagOf("cl_sanitize_player_names"),
};

function applyRules<S extends object>(raw: RawSettings, defaults: Readonly<S>, rules: SectionRules<S>): S {
  const section: S = { ...defaults };
  for (const field of Object.keys(rules) as (keyof S)[]) {
    section[field] = rules[field](raw, defaults[field]);
  }
  return section;
}

export interface GameSettings {
  viewmodel: ViewmodelSettings;
  hud: HudSettings;
  mouse: MouseSettings;
  sound: SoundSettings;
  video: VideoSettings;
  game: GameplaySettings;
}

/** The six sections rebuilt from the game's raw settings; absent settings give defaults. */
export function settingsFromRaw(raw: RawSettings): GameSettings {
  return {
    viewmodel: applyRules(raw, DEFAULT_VIEWMODEL, VIEWMODEL_RULES),
    hud: applyRules(raw, DEFAULT_HUD, HUD_RULES),
    mouse: applyRules(raw, DEFAULT_MOUSE, MOUSE_RULES),
    sound: applyRules(raw, DEFAULT_SOUND, SOUND_RULES),
    video: applyRules(raw, DEFAULT_VIDEO, VIDEO_RULES),
    game: applyRules(raw, DEFAULT_GAMEPLAY, GAMEPLAY_RULES),
  };
}
