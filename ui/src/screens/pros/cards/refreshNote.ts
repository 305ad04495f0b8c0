// The note a refresh puts first on a card: "Обновлено с " + site + ": " + the time in the Russian form.

import { russianDateTime } from "../../../format/russianDate";
import { TEXTS } from "../prosTexts";

const SITE_AND_TIME = /^(.+): ((\d{2})\.(\d{2})\.(\d{4}), (\d{2}):(\d{2}):(\d{2}))$/;

/** The site and local time of a refresh note, or null for any other note. */
export function readRefreshNote(note: string): { site: string; at: Date } | null {
  if (!note.startsWith(TEXTS.notableRefreshed)) return null;
  const match = SITE_AND_TIME.exec(note.slice(TEXTS.notableRefreshed.length));
  if (!match) return null;
  const [day, month, year, hours, minutes, seconds] = match.slice(3).map(Number);
  const at = new Date(year, month - 1, day, hours, minutes, seconds);
  // A time that does not exist (31.02, 25:00) would roll over into another one.
  return russianDateTime(at) === match[2] ? { site: match[1], at } : null;
}
