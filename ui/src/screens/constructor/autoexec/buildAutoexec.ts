import { cvarLine, type CvarValue } from "../../../autoexec/cvarLine";
import { filterAutoexecLines, type GeneratedAutoexec } from "../../../autoexec/filterAutoexecLines";
import { russianDateTime } from "../../../format/russianDate";
import { CUSTOM_CROSSHAIR_COLOR } from "../../../preview/colors";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../../../stores/crosshairStore";
import {
  DEFAULT_GAMEPLAY,
  DEFAULT_HUD,
  DEFAULT_MOUSE,
  DEFAULT_SOUND,
  type GameplaySettings,
  type HudSettings,
  type MouseSettings,
  type SoundSettings,
} from "../../../stores/gameSettings/sections";
import { conformRecord } from "../../../stores/persistence";

export interface AutoexecSource {
  crosshair: CrosshairParams;
  hud: HudSettings;
  mouse: MouseSettings;
  sound: SoundSettings;
  game: GameplaySettings;
  createdAt: Date;
}

type Line = readonly [string, CvarValue] | string;

function crosshairLines(c: CrosshairParams): Line[] {
  const custom: Line[] =
    c.color === CUSTOM_CROSSHAIR_COLOR
      ? [
          ["cl_crosshaircolor_r", c.colorR],
          ["cl_crosshaircolor_g", c.colorG],
          ["cl_crosshaircolor_b", c.colorB],
        ]
      : [];
  return [
    "// Прицел",
    ["cl_crosshairstyle", c.style],
    ["cl_crosshairsize", c.size],
    ["cl_crosshairgap", c.gap],
    ["cl_crosshairthickness", c.thickness],
    ["cl_crosshairdot", c.dot],
    ["cl_crosshaircolor", c.color],
    ...custom,
    ["cl_crosshairalpha", c.alpha],
    ["cl_crosshairusealpha", c.useAlpha],
    ["cl_crosshair_drawoutline", c.outline],
    ["cl_crosshair_outlinethickness", c.outlineThickness],
    ["cl_crosshair_t", c.tStyle],
    ["cl_fixedcrosshairgap", c.fixedCrosshairGap],
    ["cl_crosshair_recoil", 0],
    ["cl_crosshairgap_useweaponvalue", 0],
    ["cl_crosshair_friendly_warning", 1],
    ["cl_crosshair_sniper_width", 0],
    ["cl_crosshair_dynamic_maxdist_splitratio", 0.35],
  ];
}

const hudLines = (h: HudSettings): Line[] => [
  "// HUD",
  ["hud_scaling", h.scale],
  ["cl_hud_color", h.color],
  ["cl_hud_healthammo_style", h.healthAmmoStyle],
  ["hud_showtargetid", h.showTargetId],
  ["cl_showloadout", h.showLoadout],
  "",
  "// Радар",
  ["cl_radar_scale", h.radarScale],
  ["cl_radar_rotate", h.radarRotate],
  ["cl_radar_always_centered", h.radarAlwaysCentered],
  ["cl_radar_icon_scale_min", h.radarIconScaleMin],
  ["cl_radar_square_with_scoreboard", h.radarSquareWithScoreboard],
];

const mouseLines = (m: MouseSettings): Line[] => [
  "// Мышь",
  ["sensitivity", m.sensitivity],
  ["zoom_sensitivity_ratio_mouse", m.zoomSensitivity],
  ["m_pitch", m.mPitch],
  ["m_yaw", m.mYaw],
];

const soundLines = (s: SoundSettings): Line[] => [
  "// Звук - музыка и уведомления",
  ["snd_menumusic_volume", s.menuMusicVolume],
  ["snd_mvp_volume", s.mvpVolume],
  ["snd_roundend_volume", s.roundEndVolume],
  ["snd_roundstart_volume", s.roundStartVolume],
  ["snd_tensecondwarning_volume", s.tenSecondWarningVolume],
  ["snd_deathcamera_volume", s.deathCameraVolume],
  ["snd_mapobjective_volume", s.mapObjectiveVolume],
  "",
  "// Звук - производительность",
  ["snd_mixahead", s.mixAhead],
  ["snd_mute_losefocus", s.muteLoseFocus],
];

const gameLines = (g: GameplaySettings): Line[] => [
  "// Производительность",
  ["fps_max", g.fpsMax],
  ["fps_max_menu", g.fpsMaxMenu],
  "",
  "// Сеть",
  ["rate", g.rate],
  ["cl_interp_ratio", g.interpRatio],
  "",
  "// Геймплей",
  ["cl_autowepswitch", g.autoWeaponSwitch],
  ["cl_disablefreezecam", g.disableFreezecam],
  ["gameinstructor_enable", g.disableHints ? 0 : 1],
  ["cl_teammate_colors_show", g.teammateColorsShow],
  ["cl_teamid_overhead_mode", g.teamIdOverheadMode],
  ["cl_show_observer_crosshair", g.showObserverCrosshair],
  ["cl_sniper_delay_unscope", g.sniperDelayUnscope],
  ["cl_sanitize_player_names", g.sanitizePlayerNames],
  ["cl_deathnotices_show_numbers", g.deathNoticesShowNumbers],
  "",
  "// Графика",
  ["r_drawtracers_firstperson", g.drawTracersFirstperson],
  ["r_player_visibility_mode", g.playerVisibilityMode],
];

const render = (line: Line) => (typeof line === "string" ? line : cvarLine(line[0], line[1]));

/** The raw lines of autoexec.cfg before the catalogue filter. */
export function rawAutoexecLines(source: AutoexecSource): string[] {
  // A value of the wrong kind (an old or edited store) is written as its default.
  const sections: Line[][] = [
    crosshairLines(conformRecord(DEFAULT_CROSSHAIR_PARAMS, source.crosshair)),
    hudLines(conformRecord(DEFAULT_HUD, source.hud)),
    mouseLines(conformRecord(DEFAULT_MOUSE, source.mouse)),
    soundLines(conformRecord(DEFAULT_SOUND, source.sound)),
    gameLines(conformRecord(DEFAULT_GAMEPLAY, source.game)),
  ];
  return [
    "// Varnholt - autoexec.cfg",
    `// Создан: ${russianDateTime(source.createdAt)}`,
    'echo ">>> Varnholt: loading config..."',
    "",
    ...sections.flatMap((section) => [...section.map(render), ""]),
    "host_writeconfig",
    'echo ">>> Config loaded!"',
  ];
}

export function buildAutoexec(source: AutoexecSource): GeneratedAutoexec {
  return filterAutoexecLines(rawAutoexecLines(source));
}

export type { GeneratedAutoexec } from "../../../autoexec/filterAutoexecLines";
