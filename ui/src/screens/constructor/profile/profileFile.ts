// The settings profile file: every editing store in one JSON document, and its validated import.

import type { Binds } from "../../../stores/bindsStore";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../../../stores/crosshairStore";
import { DEFAULT_GAME_SETTINGS, type GameSettings } from "../../../stores/gameSettingsStore";
import { conformRecord, isPlainObject } from "../../../stores/persistence";

export const PROFILE_VERSION = 1;
export const PROFILE_EXTENSION = ".cs2profile.json";

type SectionName = keyof GameSettings;
export const SECTION_NAMES: readonly SectionName[] = ["viewmodel", "hud", "mouse", "sound", "video", "game"];

export interface ProfileFile extends GameSettings {
  version: number;
  name: string;
  created: string;
  crosshair: CrosshairParams;
  binds: Binds;
}

export interface ProfileSnapshot extends GameSettings {
  crosshair: CrosshairParams;
  binds: Binds;
}

/** A profile as it may be applied: every value is of the kind its store holds. */
export interface ImportedProfile {
  name: string;
  /** Replaces the crosshair whole; fields the file lacks or holds wrongly are the defaults. */
  crosshair: CrosshairParams;
  /** Only the fields the file holds with the right kind; the others keep their current values. */
  sections: { [K in SectionName]: Partial<GameSettings[K]> };
  binds: Binds;
}

export type ParsedProfile = { ok: true; profile: ImportedProfile } | { ok: false; message: string };

const isoDay = (at: Date) => at.toISOString().slice(0, 10);

/** The sections of game settings out of anything that holds them (a store's state, say). */
export const gameSections = (holder: GameSettings): GameSettings =>
  Object.fromEntries(SECTION_NAMES.map((name) => [name, holder[name]])) as unknown as GameSettings;

/** name and created come from one reading of the clock. */
export function buildProfileFile(snapshot: ProfileSnapshot, at: Date): ProfileFile {
  return {
    version: PROFILE_VERSION,
    name: `quenmar_${isoDay(at)}`,
    created: at.toISOString(),
    crosshair: snapshot.crosshair,
    ...gameSections(snapshot),
    binds: snapshot.binds,
  };
}

export const serializeProfile = (profile: ProfileFile): string => JSON.stringify(profile, null, 2);

/** ASCII letters, digits, "_" and "-" kept, everything else "_", lower-cased. */
export function profileFileName(name: string): string {
  const safe = name.replace(/[^A-Za-z0-9_-]/g, "_").toLowerCase();
  return (safe || "profile") + PROFILE_EXTENSION;
}

const REQUIRED_FIELDS = ["crosshair", ...SECTION_NAMES, "binds"] as const;

const fitsDefault = (template: unknown, value: unknown) =>
  typeof template === "number" ? typeof value === "number" && Number.isFinite(value) : typeof value === typeof template;

/** The fields of a section the store knows, held with the kind of their default. */
function knownFields<T extends object>(defaults: T, value: Record<string, unknown>): Partial<T> {
  const fields: Partial<T> = {};
  for (const key of Object.keys(value)) {
    if (Object.hasOwn(defaults, key) && fitsDefault(defaults[key as keyof T], value[key])) {
      fields[key as keyof T] = value[key] as T[keyof T];
    }
  }
  return fields;
}

const textEntries = (value: Record<string, unknown>): Binds =>
  Object.fromEntries(Object.entries(value).filter(([, command]) => typeof command === "string")) as Binds;

export function parseProfile(text: string): ParsedProfile {
  let document: unknown;
  try {
    document = JSON.parse(text);
  } catch {
    return { ok: false, message: "Файл повреждён: невалидный JSON" };
  }
  if (!isPlainObject(document)) return { ok: false, message: "Неверный формат файла" };
  if (document.version !== PROFILE_VERSION) {
    return { ok: false, message: `Неподдерживаемая версия профиля: ${String(document.version)}` };
  }
  const missing = REQUIRED_FIELDS.find((field) => !isPlainObject(document[field]));
  if (missing) return { ok: false, message: `Профиль повреждён: отсутствует поле "${missing}"` };

  const fields = document as Record<(typeof REQUIRED_FIELDS)[number], Record<string, unknown>>;
  const sections = Object.fromEntries(
    SECTION_NAMES.map((name) => [name, knownFields(DEFAULT_GAME_SETTINGS[name], fields[name])]),
  ) as ImportedProfile["sections"];
  return {
    ok: true,
    profile: {
      name: typeof document.name === "string" ? document.name : "",
      crosshair: conformRecord(DEFAULT_CROSSHAIR_PARAMS, fields.crosshair),
      sections,
      binds: textEntries(fields.binds),
    },
  };
}
