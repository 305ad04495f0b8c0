import { afterEach, describe, expect, it } from "vitest";
import { BUILTIN_PRO_CARDS } from "./builtinCards";
import { ALL_ROLES, conformCachedCard, filterCards, nextSort, shownCards, sortCards } from "./cardList";
import type { ProCard } from "./proCard";
import { loadProCardsCache, PRO_CARDS_CACHE_KEY, saveProCardsCache } from "./proCardsCache";

const ids = (cards: ProCard[]) => cards.map((c) => c.id);
const two = (a: Partial<ProCard["mouse"]>, b: Partial<ProCard["mouse"]>): ProCard[] => [
  { ...BUILTIN_PRO_CARDS[0], id: "A", name: "alpha", mouse: { ...BUILTIN_PRO_CARDS[0].mouse, ...a } },
  { ...BUILTIN_PRO_CARDS[1], id: "B", name: "Beta", mouse: { ...BUILTIN_PRO_CARDS[1].mouse, ...b } },
];

describe("cards shown", () => {
  afterEach(() => localStorage.clear());

  it("replaces built-in cards by cached ones, read against the built-in card", () => {
    const first = BUILTIN_PRO_CARDS[0];
    const cached = { ...first, team: "Quiet Engine", settingsUpdatedAt: "2026-12-16T00:00:00.000Z" };
    const shown = shownCards(BUILTIN_PRO_CARDS, { [first.id]: cached, Nobody: { ...first, id: "Nobody" } });
    expect(shown).toHaveLength(24);
    expect(shown[0]).toEqual(cached);
    expect(shown.slice(1)).toEqual(BUILTIN_PRO_CARDS.slice(1));
    // A damaged entry cannot break the screen: wrong kinds fall back to the built-in values.
    const damaged = conformCachedCard(first, { team: 7, role: "Coach", mouse: { dpi: "x", sensitivity: Infinity }, notable: ["a", 1] });
    expect(damaged).toEqual({ ...first, notable: ["a"] });
    expect(conformCachedCard(first, "junk")).toBe(first);
  });

  it("takes a cached card's optional fields from the cached entry alone", () => {
    const builtin = BUILTIN_PRO_CARDS.find((card) => card.video.scalingMode !== undefined && card.crosshair.shareCode !== undefined)!;
    const { scalingMode: _scaling, ...video } = builtin.video;
    const { shareCode: _code, ...crosshair } = builtin.crosshair;
    const cached = { ...builtin, crosshair, video: { ...video, resolutionW: 1920, resolutionH: 1080, aspectRatio: "16:9" } };
    const shown = conformCachedCard(builtin, cached);
    expect(shown).toEqual(cached);
    expect("scalingMode" in shown.video || "shareCode" in shown.crosshair).toBe(false);
    const recoloured = { ...cached, crosshair: { ...crosshair, color: 5, colorR: 10, outlineThickness: "2" } };
    expect(conformCachedCard(builtin, recoloured).crosshair).toEqual({ ...crosshair, color: 5, colorR: 10 });
  });

  it("keeps the cache in local storage and reads anything unreadable as empty", () => {
    expect(loadProCardsCache()).toEqual({});
    saveProCardsCache({ X: BUILTIN_PRO_CARDS[0] }, new Date("2026-12-16T01:00:00Z"));
    expect(JSON.parse(localStorage.getItem(PRO_CARDS_CACHE_KEY) as string)).toEqual({
      updatedAt: "2026-12-16T01:00:00.000Z",
      players: { X: BUILTIN_PRO_CARDS[0] },
    });
    expect(loadProCardsCache()).toEqual({ X: BUILTIN_PRO_CARDS[0] });
    for (const text of ["{", "null", "[]", '{"players":[]}', '{"updatedAt":"x"}']) {
      localStorage.setItem(PRO_CARDS_CACHE_KEY, text);
      expect(loadProCardsCache(), text).toEqual({});
    }
  });

  it("filters by name, team or real name in any case, and by role", () => {
    const team = BUILTIN_PRO_CARDS[0].team;
    expect(filterCards(BUILTIN_PRO_CARDS, team.toUpperCase(), ALL_ROLES).every((c) => c.team === team)).toBe(true);
    expect(filterCards(BUILTIN_PRO_CARDS, team.toLowerCase(), ALL_ROLES)).toHaveLength(4);
    expect(ids(filterCards(BUILTIN_PRO_CARDS, "толмач", ALL_ROLES))).toEqual(["Kestrun"]);
    expect(ids(filterCards(BUILTIN_PRO_CARDS, "brask-", ALL_ROLES))).toEqual(["Brask"]);
    expect(filterCards(BUILTIN_PRO_CARDS, "", "AWPer")).toHaveLength(7);
    expect(filterCards(BUILTIN_PRO_CARDS, team, "Support")).toHaveLength(0);
  });

  it("sorts stably by rating, unrounded eDPI, sensitivity and name", () => {
    const tied = two({ dpi: 400, sensitivity: 2 }, { dpi: 800, sensitivity: 1 });
    expect(ids(sortCards(tied, "edpi", "desc"))).toEqual(["A", "B"]);
    expect(ids(sortCards(tied, "edpi", "asc"))).toEqual(["A", "B"]);
    const close = two({ dpi: 400, sensitivity: 1.2501 }, { dpi: 400, sensitivity: 1.25 });
    expect(ids(sortCards(close, "edpi", "asc"))).toEqual(["B", "A"]);
    expect(ids(sortCards(close, "sens", "desc"))).toEqual(["A", "B"]);
    expect(ids(sortCards(close, "name", "asc"))).toEqual(["A", "B"]);
    expect(ids(sortCards(close, "name", "desc"))).toEqual(["B", "A"]);
    expect(sortCards(BUILTIN_PRO_CARDS, "rating", "desc")[0].rating2024).toBe(1.38);

    expect(nextSort({ key: "rating", direction: "desc" }, "rating")).toEqual({ key: "rating", direction: "asc" });
    expect(nextSort({ key: "rating", direction: "asc" }, "name")).toEqual({ key: "name", direction: "desc" });
  });
});
