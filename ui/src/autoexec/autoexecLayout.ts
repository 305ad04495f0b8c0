// Where the generated autoexec places each line, section by section, and the tabs' listings,
// which are the same sections in the form the tabs show them. A game setting's command, value
// and status come from its descriptor; the crosshair's lines stand here whole.

import { CUSTOM_CROSSHAIR_COLOR } from "../preview/colors";
import type { CrosshairParams } from "../stores/crosshairStore";
import type { GameSettings } from "../stores/gameSettings/settingsFromRaw";
import { SETTING_TABLES, type SectionId } from "../stores/gameSettings/sections";
import { gameValue, type AnySetting, type WriteStatus } from "../stores/gameSettings/settingDescriptor";
import { cvarLine, listingSkipLine, type CvarValue } from "./cvarLine";

/** A line of a section: a comment or an empty line (the tabs may word a comment differently), or a command. */
type Row<S> =
  | { text: string; listing: string }
  | {
      command: string;
      status: WriteStatus;
      value: (section: S) => CvarValue;
      /** Written only when this holds. */
      when?: (section: S) => boolean;
      /** Stands only in the file or only in the tab's listing. */
      only?: "file" | "listing";
    };

type Comment = "" | `// ${string}`;

/** A comment, a field of the section, or either with the tabs' own wording or place. */
type Entry<S> = Comment | (keyof S & string) | { file: Comment; listing: Comment } | { field: keyof S & string; only: "file" | "listing" };

export interface LayoutSection<S> {
  rows: readonly Row<S>[];
}

type AutoexecSections = { crosshair: CrosshairParams } & Omit<GameSettings, "viewmodel" | "video">;
export type AutoexecSectionId = keyof AutoexecSections;

const isComment = (entry: string): entry is Comment => entry === "" || entry.startsWith("// ");

function settingRow<S>(table: Record<string, AnySetting>, field: string, only?: "file" | "listing"): Row<S> {
  const setting = table[field];
  if (setting.cvar === undefined || setting.write === undefined) throw new Error(`${field} is not a setting the autoexec writes`);
  return {
    command: setting.cvar,
    status: setting.write,
    value: (section) => gameValue(setting, (section as Record<string, number | boolean>)[field]),
    ...(only && { only }),
  };
}

function settingsSection<K extends Exclude<SectionId, "viewmodel" | "video">>(id: K, entries: readonly Entry<GameSettings[K]>[]): LayoutSection<GameSettings[K]> {
  const table: Record<string, AnySetting> = SETTING_TABLES[id];
  const rows = entries.map((entry): Row<GameSettings[K]> => {
    if (typeof entry === "object") return "file" in entry ? { text: entry.file, listing: entry.listing } : settingRow(table, entry.field, entry.only);
    return isComment(entry) ? { text: entry, listing: entry } : settingRow(table, entry);
  });
  return { rows };
}

const MVP = "mvp";
const fixed = (command: string, value: CvarValue) => ({ command, status: MVP, value: () => value }) as const;
const customColor = (c: CrosshairParams) => c.color === CUSTOM_CROSSHAIR_COLOR;
const crosshairRow = (command: string, value: (c: CrosshairParams) => CvarValue, status: WriteStatus = MVP): Row<CrosshairParams> => ({
  command,
  status,
  value,
});

const CROSSHAIR: LayoutSection<CrosshairParams> = {
  rows: [
    { text: "// Прицел", listing: "// Прицел" },
    crosshairRow("cl_crosshairstyle", (c) => c.style),
    crosshairRow("cl_crosshairsize", (c) => c.size),
    crosshairRow("cl_crosshairgap", (c) => c.gap),
    crosshairRow("cl_crosshairthickness", (c) => c.thickness),
    crosshairRow("cl_crosshairdot", (c) => c.dot),
    crosshairRow("cl_crosshaircolor", (c) => c.color),
    { ...crosshairRow("cl_crosshaircolor_r", (c) => c.colorR), when: customColor },
    { ...crosshairRow("cl_crosshaircolor_g", (c) => c.colorG), when: customColor },
    { ...crosshairRow("cl_crosshaircolor_b", (c) => c.colorB), when: customColor },
    crosshairRow("cl_crosshairalpha", (c) => c.alpha),
    crosshairRow("cl_crosshairusealpha", (c) => c.useAlpha),
    crosshairRow("cl_crosshair_drawoutline", (c) => c.outline),
    crosshairRow("cl_crosshair_outlinethickness", (c) => c.outlineThickness),
    crosshairRow("cl_crosshair_t", (c) => c.tStyle),
    crosshairRow("cl_fixedcrosshairgap", (c) => c.fixedCrosshairGap, "workshop_unsafe"),
    fixed("cl_crosshair_recoil", 0),
    fixed("cl_crosshairgap_useweaponvalue", 0),
    fixed("cl_crosshair_friendly_warning", 1),
    fixed("cl_crosshair_sniper_width", 0),
    fixed("cl_crosshair_dynamic_maxdist_splitratio", 0.35),
  ],
};

/** The file's sections in the order it writes them. */
export const AUTOEXEC_SECTIONS: { readonly [K in AutoexecSectionId]: LayoutSection<AutoexecSections[K]> } = {
  crosshair: CROSSHAIR,
  hud: settingsSection("hud", [
    "// HUD",
    "scale",
    "color",
    "healthAmmoStyle",
    "showTargetId",
    "showLoadout",
    "",
    "// Радар",
    "radarScale",
    "radarRotate",
    "radarAlwaysCentered",
    "radarIconScaleMin",
    "radarSquareWithScoreboard",
  ]),
  mouse: settingsSection("mouse", ["// Мышь", "sensitivity", "zoomSensitivity", "mPitch", "mYaw"]),
  sound: settingsSection("sound", [
    { file: "// Звук - музыка и уведомления", listing: "// Звук — музыка и уведомления" },
    "menuMusicVolume",
    "mvpVolume",
    "roundEndVolume",
    "roundStartVolume",
    "tenSecondWarningVolume",
    "deathCameraVolume",
    "mapObjectiveVolume",
    "",
    { file: "// Звук - производительность", listing: "// Звук — производительность" },
    "mixAhead",
    "muteLoseFocus",
  ]),
  game: settingsSection("game", [
    "// Производительность",
    "fpsMax",
    "fpsMaxMenu",
    "",
    "// Сеть",
    "rate",
    "interpRatio",
    "",
    "// Геймплей",
    "autoWeaponSwitch",
    "disableFreezecam",
    "disableHints",
    "teammateColorsShow",
    // The tab lists the kill feed numbers earlier than the file writes them.
    { field: "deathNoticesShowNumbers", only: "listing" },
    "teamIdOverheadMode",
    "showObserverCrosshair",
    "sniperDelayUnscope",
    "sanitizePlayerNames",
    { field: "deathNoticesShowNumbers", only: "file" },
    "",
    "// Графика",
    "drawTracersFirstperson",
    "playerVisibilityMode",
  ]),
};

/** The command the file ends with; it stands in the catalogue after every section's commands. */
export const CLOSING_COMMAND = { command: "host_writeconfig", status: "workshop_unsafe" } as const;

const commandRows = <S,>(section: LayoutSection<S>) =>
  section.rows.filter((row): row is Extract<Row<S>, { command: string }> => "command" in row);

/** Every command the file may write, once each, in the order it writes them, with its status. */
export function writtenCommands(): { command: string; status: WriteStatus }[] {
  const sections = Object.values(AUTOEXEC_SECTIONS) as LayoutSection<unknown>[];
  const rows = sections.flatMap(commandRows).filter((row) => row.only !== "listing");
  return [...rows.map(({ command, status }) => ({ command, status })), CLOSING_COMMAND];
}

/** A section's lines as the file holds them before the catalogue filter comments refused ones out. */
export function fileLines<K extends AutoexecSectionId>(id: K, values: AutoexecSections[K]): string[] {
  const rows = AUTOEXEC_SECTIONS[id].rows as readonly Row<AutoexecSections[K]>[];
  return rows.flatMap((row) => {
    if ("text" in row) return [row.text];
    if (row.only === "listing" || (row.when && !row.when(values))) return [];
    return [cvarLine(row.command, row.value(values))];
  });
}

/** A section's lines as its tab lists them: refused commands as skip lines without the reason. */
export function listingLines<K extends Exclude<AutoexecSectionId, "crosshair">>(id: K, values: AutoexecSections[K]): string[] {
  const rows = AUTOEXEC_SECTIONS[id].rows as readonly Row<AutoexecSections[K]>[];
  return rows.flatMap((row) => {
    if ("text" in row) return [row.listing];
    if (row.only === "file") return [];
    const value = row.value(values);
    return [row.status === MVP ? cvarLine(row.command, value) : listingSkipLine(row.status, row.command, value)];
  });
}
