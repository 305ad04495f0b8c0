import type { RawSettings } from "./rawRules";
import { SETTING_TABLES, type SectionId } from "./sections";
import type { SectionTable, ValuesOf } from "./settingDescriptor";

export type { RawSettings } from "./rawRules";

export type GameSettings = { [S in SectionId]: ValuesOf<(typeof SETTING_TABLES)[S]> };

function readSection<T extends SectionTable>(raw: RawSettings, table: T): ValuesOf<T> {
  const entries = Object.entries(table).map(([field, setting]) => [field, setting.read(raw, setting.default as never)]);
  return Object.fromEntries(entries) as ValuesOf<T>;
}

/** The six sections rebuilt from the game's raw settings; absent settings give defaults. */
export function settingsFromRaw(raw: RawSettings): GameSettings {
  const sections = Object.entries(SETTING_TABLES).map(([section, table]) => [section, readSection(raw, table)]);
  return Object.fromEntries(sections) as GameSettings;
}
