// Refreshed cards kept in local storage, by card id.

import type { ProCard } from "./proCard";

export const PRO_CARDS_CACHE_KEY = "ostrelk.prosettings.players.v1";

export type ProCardsMap = Readonly<Record<string, ProCard>>;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** The cached cards; empty when there is no window, no entry or anything unreadable. */
export function loadProCardsCache(): ProCardsMap {
  try {
    if (typeof window === "undefined") return {};
    const text = window.localStorage.getItem(PRO_CARDS_CACHE_KEY);
    if (text === null) return {};
    const stored: unknown = JSON.parse(text);
    if (!isObject(stored) || !isObject(stored.players)) return {};
    return stored.players as ProCardsMap;
  } catch {
    return {};
  }
}

/** Writes the whole map with the time of writing; a failed write is ignored. */
export function saveProCardsCache(players: ProCardsMap, now = new Date()): void {
  try {
    window.localStorage.setItem(PRO_CARDS_CACHE_KEY, JSON.stringify({ updatedAt: now.toISOString(), players }));
  } catch {
    // Storage full or unavailable: the cards still show this visit.
  }
}
