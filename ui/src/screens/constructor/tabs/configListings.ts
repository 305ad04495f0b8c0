// The config lines each editor tab shows beside its controls, in the listing form of the tabs.

import { cvarLine, listingSkipLine } from "../../../autoexec/cvarLine";
import type { GameplaySettings, HudSettings, MouseSettings, SoundSettings } from "../../../stores/gameSettings/sections";

const UNSAFE = "workshop_unsafe";

export const hudListing = (h: HudSettings): string[] => [
  "// HUD",
  cvarLine("hud_scaling", h.scale),
  cvarLine("cl_hud_color", h.color),
  listingSkipLine("removed", "cl_hud_healthammo_style", h.healthAmmoStyle),
  cvarLine("hud_showtargetid", h.showTargetId),
  listingSkipLine(UNSAFE, "cl_showloadout", h.showLoadout),
  "",
  "// Радар",
  cvarLine("cl_radar_scale", h.radarScale),
  cvarLine("cl_radar_rotate", h.radarRotate),
  cvarLine("cl_radar_always_centered", h.radarAlwaysCentered),
  cvarLine("cl_radar_icon_scale_min", h.radarIconScaleMin),
  cvarLine("cl_radar_square_with_scoreboard", h.radarSquareWithScoreboard),
];

export const mouseListing = (m: MouseSettings): string[] => [
  "// Мышь",
  listingSkipLine(UNSAFE, "sensitivity", m.sensitivity),
  listingSkipLine("removed", "zoom_sensitivity_ratio_mouse", m.zoomSensitivity),
  listingSkipLine(UNSAFE, "m_pitch", m.mPitch),
  listingSkipLine(UNSAFE, "m_yaw", m.mYaw),
];

/** The volume commands of the sound tab, in slider order. */
export const SOUND_VOLUMES = [
  ["snd_menumusic_volume", "menuMusicVolume"],
  ["snd_mvp_volume", "mvpVolume"],
  ["snd_roundend_volume", "roundEndVolume"],
  ["snd_roundstart_volume", "roundStartVolume"],
  ["snd_tensecondwarning_volume", "tenSecondWarningVolume"],
  ["snd_deathcamera_volume", "deathCameraVolume"],
  ["snd_mapobjective_volume", "mapObjectiveVolume"],
] as const satisfies ReadonlyArray<readonly [string, keyof SoundSettings]>;

export const soundListing = (s: SoundSettings): string[] => [
  "// Звук — музыка и уведомления",
  ...SOUND_VOLUMES.map(([command, field]) => cvarLine(command, s[field])),
  "",
  "// Звук — производительность",
  listingSkipLine(UNSAFE, "snd_mixahead", s.mixAhead),
  listingSkipLine(UNSAFE, "snd_mute_losefocus", s.muteLoseFocus),
];

/** The game tab's listing; cl_deathnotices_show_numbers stands earlier here than in the generated file. */
export const gameListing = (g: GameplaySettings): string[] => [
  "// Производительность",
  cvarLine("fps_max", g.fpsMax),
  cvarLine("fps_max_menu", g.fpsMaxMenu),
  "",
  "// Сеть",
  listingSkipLine(UNSAFE, "rate", g.rate),
  listingSkipLine("legacy", "cl_interp_ratio", g.interpRatio),
  "",
  "// Геймплей",
  cvarLine("cl_autowepswitch", g.autoWeaponSwitch),
  cvarLine("cl_disablefreezecam", g.disableFreezecam),
  listingSkipLine(UNSAFE, "gameinstructor_enable", g.disableHints ? 0 : 1),
  listingSkipLine(UNSAFE, "cl_teammate_colors_show", g.teammateColorsShow),
  cvarLine("cl_deathnotices_show_numbers", g.deathNoticesShowNumbers),
  listingSkipLine(UNSAFE, "cl_teamid_overhead_mode", g.teamIdOverheadMode),
  listingSkipLine(UNSAFE, "cl_show_observer_crosshair", g.showObserverCrosshair),
  listingSkipLine(UNSAFE, "cl_sniper_delay_unscope", g.sniperDelayUnscope),
  listingSkipLine(UNSAFE, "cl_sanitize_player_names", g.sanitizePlayerNames),
  "",
  "// Графика",
  listingSkipLine(UNSAFE, "r_drawtracers_firstperson", g.drawTracersFirstperson),
  listingSkipLine(UNSAFE, "r_player_visibility_mode", g.playerVisibilityMode),
];
