import type { SessionInfo, StutterCause } from "../../../bridge/types";

/** "1m 5s" from one minute up, "59s" below it. */
export function formatDuration(milliseconds: number): string {
  const seconds = Math.floor(milliseconds / 1000);
  const minutes = Math.floor(seconds / 60);
  return minutes > 0 ? `${minutes}m ${seconds % 60}s` : `${seconds}s`;
}

const SESSION_DATE_FIELDS: Intl.DateTimeFormatOptions = {
  day: "2-digit",
  month: "2-digit",
  year: "numeric",
  hour: "2-digit",
  minute: "2-digit",
};
const sessionDateFormats = new Map<string, Intl.DateTimeFormat>();

/** Local date and time of a session's start, written in the locale. */
export function formatSessionDate(unixMilliseconds: number, locale = "ru-RU"): string {
  let format = sessionDateFormats.get(locale);
  if (!format) sessionDateFormats.set(locale, (format = new Intl.DateTimeFormat(locale, SESSION_DATE_FIELDS)));
  return format.format(new Date(unixMilliseconds));
}

/** The stutter share in percent with one decimal, or null when there is none to show. */
export function stutterShare(info: Pick<SessionInfo, "frame_count" | "stutter_count">): string | null {
  if (info.frame_count <= 0) return null;
  const share = (info.stutter_count / info.frame_count) * 100;
  return share > 0 ? share.toFixed(1) : null;
}

export type CauseCount = [cause: string, count: number];

/** The causes other than "none", most frequent first; equal counts keep the record's order. */
export function rankedCauses(causes: SessionInfo["stutter_causes"]): CauseCount[] {
  return Object.entries(causes as Record<string, number>)
    .filter(([cause]) => cause !== ("none" satisfies StutterCause))
    .sort(([, a], [, b]) => b - a);
}

/** A "×n" suffix for counts above one. */
export const timesSuffix = (count: number) => (count > 1 ? `×${count}` : "");

export type CountTone = "green" | "yellow" | "red";

/** A session card's stutter count: green without stutters, yellow below five, red from five. */
export function stutterCountTone(count: number): CountTone {
  if (count === 0) return "green";
  return count < 5 ? "yellow" : "red";
}

/** Red above the limit, else the given colour (green by default). */
export const toneAbove = (value: number, limit: number, color: string, calm = "#22c55e") => (value > limit ? color : calm);
