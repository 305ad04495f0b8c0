import { afterEach, describe, expect, it } from "vitest";
import { sampleProPlayer } from "../../../../fake-host/samples/prosettings.mjs";
import { BUILTIN_PRO_CARDS } from "../cards/builtinCards";
import { loadProCardsCache } from "../cards/proCardsCache";
import { refreshAllCards } from "./refreshAll";
import { IDLE_PROGRESS, useProsRefreshStore } from "./refreshStore";

const cards = BUILTIN_PRO_CARDS.slice(0, 4);

describe("refresh of all cards", () => {
  afterEach(() => {
    localStorage.clear();
    useProsRefreshStore.setState({ cache: {}, progress: { ...IDLE_PROGRESS } });
  });

  it("fetches one page at a time, keeps the failed cards as they were and runs once at a time", async () => {
    let inFlight = 0;
    let most = 0;
    const asked: string[] = [];
    const seen: string[] = [];
    const fetchPlayer = async (url: string) => {
      asked.push(url);
      most = Math.max(most, ++inFlight);
      seen.push(useProsRefreshStore.getState().progress.current);
      await new Promise((resolve) => setTimeout(resolve, 5));
      inFlight -= 1;
      if (url.includes("velmo") || url.includes("tamrix")) throw "Network error: refused";
      return { ...sampleProPlayer(url), team: "Quiet Engine" };
    };
    const warnings: string[] = [];
    const run = refreshAllCards({ fetchPlayer, cards, warn: (message) => warnings.push(message) });
    expect(run).not.toBeNull();
    expect(refreshAllCards({ fetchPlayer, cards })).toBeNull();
    expect(useProsRefreshStore.getState().progress).toMatchObject({ running: true, total: 4 });

    expect(await run).toEqual({ succeeded: 2, failed: 2 });
    expect(most).toBe(1);
    expect(asked).toEqual(cards.map((c) => `https://prosettings.example/players/${c.id.toLowerCase()}/`));
    expect(seen).toEqual(cards.map((c) => c.name));
    expect(warnings).toEqual(["Failed to refresh Velmo from ProSettings", "Failed to refresh Tamrix from ProSettings"]);
    expect(useProsRefreshStore.getState().progress).toEqual({ running: false, done: 4, total: 4, failed: 2, current: "" });

    const saved = loadProCardsCache();
    expect(Object.keys(saved)).toEqual(["Kestrun", "Orsk"]);
    expect(saved.Kestrun.team).toBe("Quiet Engine");
    expect(useProsRefreshStore.getState().cache).toEqual(saved);
    // Once finished, another refresh may start.
    const next = refreshAllCards({ fetchPlayer: () => Promise.reject("down"), cards: cards.slice(0, 1), warn: () => {} });
    expect(await next).toEqual({ succeeded: 0, failed: 1 });
  });
});
