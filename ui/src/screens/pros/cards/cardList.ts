// The cards the screen lists: the built-in table with refreshed versions in place,
// filtered by the search and the role, in the chosen order.

import { conformRecord, isPlainObject } from "../../../stores/persistence";
import { PRO_ROLES, type ProCard, type ProRole } from "./proCard";
import type { ProCardsMap } from "./proCardsCache";

type Kind = "number" | "string";

/**
 * Fields of the defaults' kinds, plus the optional ones when the value has them in their kind.
 * An optional field the value lacks stays absent: the defaults' own is not carried over.
 * A value that is no record at all gives the defaults.
 */
function conformWithOptionals<T extends object>(defaults: T, optional: Record<string, Kind>, value: unknown): T {
  if (!isPlainObject(value)) return defaults;
  const required = Object.fromEntries(Object.entries(defaults).filter(([key]) => !(key in optional)));
  const result = conformRecord(required, value);
  for (const [key, kind] of Object.entries(optional)) {
    const field = value[key];
    if (kind === "number" ? typeof field === "number" && Number.isFinite(field) : typeof field === kind) {
      result[key] = field;
    }
  }
  return result as T;
}

/** A cached card read against its built-in card: nothing of the wrong kind reaches the screen. */
export function conformCachedCard(builtin: ProCard, cached: unknown): ProCard {
  if (!isPlainObject(cached)) return builtin;
  // Built-in cards carry no refresh fields; those come from the cached entry alone.
  const { crosshair, mouse, video, notable, ...flat } = builtin;
  const card: ProCard = {
    ...conformRecord(flat, cached),
    id: builtin.id,
    role: PRO_ROLES.includes(cached.role as ProRole) ? (cached.role as ProRole) : builtin.role,
    crosshair: conformWithOptionals(
      crosshair,
      { colorR: "number", colorG: "number", colorB: "number", outlineThickness: "number", shareCode: "string" },
      cached.crosshair,
    ),
    mouse: conformRecord(mouse, cached.mouse),
    video: conformWithOptionals(video, { scalingMode: "string" }, cached.video),
    notable: Array.isArray(cached.notable)
      ? cached.notable.filter((note): note is string => typeof note === "string")
      : notable,
  };
  return { ...card, ...conformWithOptionals({}, { sourceUrl: "string", settingsUpdatedAt: "string" }, cached) };
}

/** The built-in cards in table order, each replaced by its cached version when there is one. */
export function shownCards(builtin: readonly ProCard[], cache: ProCardsMap): ProCard[] {
  return builtin.map((card) =>
    Object.prototype.hasOwnProperty.call(cache, card.id) ? conformCachedCard(card, cache[card.id]) : card,
  );
}

export const ALL_ROLES = "Все";
export type RoleFilter = ProRole | typeof ALL_ROLES;

export function filterCards(cards: readonly ProCard[], search: string, role: RoleFilter): ProCard[] {
  const needle = search.toLowerCase();
  return cards.filter(
    (card) =>
      (needle === "" || [card.name, card.team, card.realName].some((text) => text.toLowerCase().includes(needle))) &&
      (role === ALL_ROLES || card.role === role),
  );
}

export type SortKey = "rating" | "edpi" | "sens" | "name";
export type SortDirection = "asc" | "desc";

const SORT_VALUES: Record<Exclude<SortKey, "name">, (card: ProCard) => number> = {
  rating: (card) => card.rating2024 ?? 0,
  edpi: (card) => card.mouse.dpi * card.mouse.sensitivity,
  sens: (card) => card.mouse.sensitivity,
};

/** A stable sort, so equal cards keep table order. */
export function sortCards(cards: readonly ProCard[], key: SortKey, direction: SortDirection): ProCard[] {
  const sign = direction === "asc" ? 1 : -1;
  const compare =
    key === "name"
      ? (a: ProCard, b: ProCard) => a.name.localeCompare(b.name)
      : (a: ProCard, b: ProCard) => SORT_VALUES[key](a) - SORT_VALUES[key](b);
  return [...cards].sort((a, b) => sign * compare(a, b));
}

/** The active button flips the direction; another one starts descending. */
export function nextSort(current: { key: SortKey; direction: SortDirection }, key: SortKey) {
  if (current.key === key) return { key, direction: current.direction === "desc" ? "asc" : "desc" } as const;
  return { key, direction: "desc" } as const;
}
