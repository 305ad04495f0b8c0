// Puts the chosen sections of a fetched page into the constructor's stores. Which page field
// gives which setting, and how its text is read, stands in the settings' descriptors. A value
// the page does not give, or gives in a form not read here, leaves the store's value.

import type { ProPlayerSettings } from "../../../bridge/types";
import { useCrosshairStore, type CrosshairParams } from "../../../stores/crosshairStore";
import {
  SETTING_TABLES,
  type GameplaySettings,
  type HudSettings,
  type MouseSettings,
  type SectionId,
  type VideoSettings,
} from "../../../stores/gameSettings/sections";
import { gameValue, type AnySetting, type ProSource } from "../../../stores/gameSettings/settingDescriptor";
import type { GameSettings } from "../../../stores/gameSettings/settingsFromRaw";
import { useGameSettingsStore } from "../../../stores/gameSettingsStore";
import {
  crosshairFromRawFields,
  fieldText,
  isWholeDecimal,
  leadingNumber,
  rawFlag,
  rawNumber,
  type RawFields,
} from "../fields/rawFields";
import { SECTION_TEXTS } from "../prosTexts";
import { ALL_SECTION_IDS, type ImportSectionId } from "./importSections";
import { LABEL_READERS } from "./labelTables";

type Setter<S> = <K extends keyof S>(field: K, value: S[K]) => void;

export interface ImportTarget {
  setParam: Setter<CrosshairParams>;
  setMouse: Setter<MouseSettings>;
  setHud: Setter<HudSettings>;
  setVideo: Setter<VideoSettings>;
  setGame: Setter<GameplaySettings>;
}

export function storeTarget(): ImportTarget {
  const { setMouse, setHud, setVideo, setGame } = useGameSettingsStore.getState();
  return { setParam: useCrosshairStore.getState().setParam, setMouse, setHud, setVideo, setGame };
}

/** Calls the setter for each value that is not undefined. */
function setEach<S>(set: Setter<S>, values: { [K in keyof S]?: S[K] }) {
  for (const field of Object.keys(values) as (keyof S)[]) {
    const value = values[field];
    if (value !== undefined) set(field, value as S[keyof S]);
  }
}

const CROSSHAIR_FIELDS = [
  "style",
  "size",
  "gap",
  "thickness",
  "dot",
  "color",
  "colorR",
  "colorG",
  "colorB",
  "alpha",
  "outline",
  "outlineThickness",
  "tStyle",
  "useAlpha",
] as const satisfies ReadonlyArray<keyof CrosshairParams>;

function applyCrosshair(raw: RawFields, target: ImportTarget) {
  const params = crosshairFromRawFields(raw);
  for (const field of CROSSHAIR_FIELDS) target.setParam(field, params[field]);
}

type PageReading = (raw: RawFields, field: string) => number | boolean | undefined;

function pageReading(setting: AnySetting, as: ProSource["as"]): PageReading {
  if (as === "flag") {
    return (raw, field) => {
      const on = rawFlag(raw, field);
      return on === undefined ? undefined : on ? 1 : 0;
    };
  }
  if (as !== undefined) return (raw, field) => LABEL_READERS[as](fieldText(raw, field));
  return typeof setting.default === "boolean" ? rawFlag : rawNumber;
}

/** The setting's value from the first of its page fields that gives one; undefined when none does. */
function pageValue(raw: RawFields, setting: AnySetting): number | boolean | undefined {
  const { fields, as } = setting.pro!;
  const read = pageReading(setting, as);
  for (const field of fields) {
    const value = read(raw, field);
    // The page gives the game's switch; an inverted setting stores its opposite.
    if (value !== undefined) return typeof value === "boolean" ? gameValue(setting, value) : value;
  }
  return undefined;
}

/** Sets every field of a section whose descriptor names a page field that gives a value. */
function applyDescribed<S extends ImportSectionId & SectionId>(section: S, raw: RawFields, set: Setter<GameSettings[S]>) {
  const table: Record<string, AnySetting> = SETTING_TABLES[section];
  const values = Object.fromEntries(
    Object.entries(table).flatMap(([field, setting]) => (setting.pro ? [[field, pageValue(raw, setting)]] : [])),
  );
  setEach(set, values as { [K in keyof GameSettings[S]]?: GameSettings[S][K] });
}

/** A piece that is one plain decimal with nothing but blanks around it. */
const pieceNumber = (piece: string) => (isWholeDecimal(piece.trim()) ? Number(piece.trim()) : undefined);

/** "1920 x 1080" as width and height; nothing unless both are non-zero numbers ("900 (native)" is none). */
function resolutionOf(text: string): { resWidth: number; resHeight: number } | undefined {
  if (text === "") return undefined;
  const [width, height] = text.toLowerCase().split("x").map(pieceNumber);
  return width && height ? { resWidth: width, resHeight: height } : undefined;
}

/** The video fields, then the page's two fields that give several settings: max_fps and the resolution. */
function applyVideo(raw: RawFields, target: ImportTarget) {
  applyDescribed("video", raw, target.setVideo);
  const maxFps = leadingNumber(fieldText(raw, "max_fps"));
  if (maxFps !== undefined && maxFps > 0) target.setGame("fpsMax", maxFps);
  setEach(target.setVideo, resolutionOf(fieldText(raw, "resolution") ?? "") ?? {});
}

const APPLY: Record<ImportSectionId, (raw: RawFields, target: ImportTarget) => void> = {
  crosshair: applyCrosshair,
  mouse: (raw, target) => applyDescribed("mouse", raw, target.setMouse),
  hud: (raw, target) => applyDescribed("hud", raw, target.setHud),
  video: applyVideo,
  game: (raw, target) => applyDescribed("game", raw, target.setGame),
};

/** Applies the selected sections in their fixed order; answers the words of the sections applied. */
export function applyImportSections(
  record: Pick<ProPlayerSettings, "raw_fields">,
  selected: ReadonlySet<ImportSectionId>,
  target: ImportTarget = storeTarget(),
): string[] {
  const raw: RawFields = record.raw_fields ?? {};
  return ALL_SECTION_IDS.filter((id) => selected.has(id)).map((id) => {
    APPLY[id](raw, target);
    return SECTION_TEXTS[id].word;
  });
}
