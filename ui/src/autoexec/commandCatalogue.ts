// The console commands the autoexec generator may emit, and how each is written.

export type CatalogueStatus = "mvp" | "workshop_unsafe" | "removed" | "legacy" | "beta";

export interface CatalogueEntry {
  command: string;
  status: CatalogueStatus;
  /** Why the command is not written as an active line; absent for "mvp". */
  reason?: string;
}

export const WORKSHOP_UNSAFE_REASON =
  "CS2 rejects this cvar from exec/workshop contexts; kept in app profile/preview only.";
export const REMOVED_REASON = "CS2 console reports this command does not exist; kept in app profile/preview only.";
export const LEGACY_REASON =
  "Networking interpolation tuning is legacy/sporadic in CS2 and should not be written by MVP autoexec.";
export const BETA_REASON = "Command is not in the desktop MVP whitelist.";

const REASONS: Record<Exclude<CatalogueStatus, "mvp" | "beta">, string> = {
  workshop_unsafe: WORKSHOP_UNSAFE_REASON,
  removed: REMOVED_REASON,
  legacy: LEGACY_REASON,
};

const MVP = "mvp";
const UNSAFE = "workshop_unsafe";

/** In the order the generator emits them. */
const TABLE: ReadonlyArray<readonly [string, CatalogueStatus]> = [
  ["cl_crosshairstyle", MVP],
  ["cl_crosshairsize", MVP],
  ["cl_crosshairgap", MVP],
  ["cl_crosshairthickness", MVP],
  ["cl_crosshairdot", MVP],
  ["cl_crosshaircolor", MVP],
  ["cl_crosshaircolor_r", MVP],
  ["cl_crosshaircolor_g", MVP],
  ["cl_crosshaircolor_b", MVP],
  ["cl_crosshairalpha", MVP],
  ["cl_crosshairusealpha", MVP],
  ["cl_crosshair_drawoutline", MVP],
  ["cl_crosshair_outlinethickness", MVP],
  ["cl_crosshair_t", MVP],
  ["cl_fixedcrosshairgap", UNSAFE],
  ["cl_crosshair_recoil", MVP],
  ["cl_crosshairgap_useweaponvalue", MVP],
  ["cl_crosshair_friendly_warning", MVP],
  ["cl_crosshair_sniper_width", MVP],
  ["cl_crosshair_dynamic_maxdist_splitratio", MVP],
  ["hud_scaling", MVP],
  ["cl_hud_color", MVP],
  ["cl_hud_healthammo_style", "removed"],
  ["hud_showtargetid", MVP],
  ["cl_showloadout", UNSAFE],
  ["cl_radar_scale", MVP],
  ["cl_radar_rotate", MVP],
  ["cl_radar_always_centered", MVP],
  ["cl_radar_icon_scale_min", MVP],
  ["cl_radar_square_with_scoreboard", MVP],
  ["sensitivity", UNSAFE],
  ["zoom_sensitivity_ratio_mouse", "removed"],
  ["m_pitch", UNSAFE],
  ["m_yaw", UNSAFE],
  ["snd_menumusic_volume", MVP],
  ["snd_mvp_volume", MVP],
  ["snd_roundend_volume", MVP],
  ["snd_roundstart_volume", MVP],
  ["snd_tensecondwarning_volume", MVP],
  ["snd_deathcamera_volume", MVP],
  ["snd_mapobjective_volume", MVP],
  ["snd_mixahead", UNSAFE],
  ["snd_mute_losefocus", UNSAFE],
  ["fps_max", MVP],
  ["fps_max_menu", MVP],
  ["rate", UNSAFE],
  ["cl_interp_ratio", "legacy"],
  ["cl_autowepswitch", MVP],
  ["cl_disablefreezecam", MVP],
  ["gameinstructor_enable", UNSAFE],
  ["cl_teammate_colors_show", UNSAFE],
  ["cl_teamid_overhead_mode", UNSAFE],
  ["cl_show_observer_crosshair", UNSAFE],
  ["cl_sniper_delay_unscope", UNSAFE],
  ["cl_sanitize_player_names", UNSAFE],
  ["cl_deathnotices_show_numbers", MVP],
  ["r_drawtracers_firstperson", UNSAFE],
  ["r_player_visibility_mode", UNSAFE],
  ["host_writeconfig", UNSAFE],
];

const entryOf = ([command, status]: readonly [string, CatalogueStatus]): CatalogueEntry =>
  status === MVP ? { command, status } : { command, status, reason: REASONS[status as keyof typeof REASONS] };

const ENTRIES: readonly CatalogueEntry[] = TABLE.map(entryOf);
const BY_COMMAND: ReadonlyMap<string, CatalogueEntry> = new Map(ENTRIES.map((entry) => [entry.command, entry]));

export const CommandCatalogue = {
  entries: ENTRIES,
  lookup: (command: string): CatalogueEntry | undefined => BY_COMMAND.get(command),
  /** The entry a command outside the catalogue is reported with. */
  beta: (command: string): CatalogueEntry => ({ command, status: "beta", reason: BETA_REASON }),
};
