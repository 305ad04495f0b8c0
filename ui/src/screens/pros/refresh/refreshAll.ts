// "Refresh all": every built-in card's page, strictly one request at a time,
// merged onto the built-in card; at most one run in the whole page.

import type { ProPlayerSettings } from "../../../bridge/types";
import { BUILTIN_PRO_CARDS } from "../cards/builtinCards";
import { proCardPageUrl } from "../cards/cardView";
import { mergeFetchedIntoCard } from "../cards/mergeFetched";
import type { ProCard } from "../cards/proCard";
import { saveProCardsCache } from "../cards/proCardsCache";
import { proSettingsSite } from "../proSettingsSite";
import { TEXTS } from "../prosTexts";
import { useProsRefreshStore } from "./refreshStore";

export interface RefreshOutcome {
  succeeded: number;
  failed: number;
}

export interface RefreshDeps {
  fetchPlayer: (url: string) => Promise<ProPlayerSettings>;
  cards?: readonly ProCard[];
  warn?: (message: string, error: unknown) => void;
}

let running: Promise<RefreshOutcome> | null = null;

export const isRefreshRunning = () => running !== null;

async function run({ fetchPlayer, cards = BUILTIN_PRO_CARDS, warn = console.warn }: RefreshDeps): Promise<RefreshOutcome> {
  const store = useProsRefreshStore.getState;
  const working: Record<string, ProCard> = { ...store().cache };
  const total = cards.length;
  let failed = 0;
  store().setProgress({ running: true, done: 0, total, failed: 0, current: "" });
  for (const [index, card] of cards.entries()) {
    store().setProgress({ ...store().progress, current: card.name });
    try {
      const fetched = await fetchPlayer(proCardPageUrl(card));
      working[card.id] = mergeFetchedIntoCard(card, fetched, proSettingsSite().siteName);
      store().setCache({ ...working });
    } catch (error) {
      failed += 1;
      warn(`${TEXTS.logRefreshFailed}${card.name}${TEXTS.logRefreshFailedEnd}`, error);
    }
    store().setProgress({ ...store().progress, done: index + 1, failed });
  }
  saveProCardsCache(working);
  store().setProgress({ running: false, done: total, total, failed, current: "" });
  return { succeeded: total - failed, failed };
}

/** Starts a refresh unless one runs; answers the running one's outcome, or null when it was already running. */
export function refreshAllCards(deps: RefreshDeps): Promise<RefreshOutcome> | null {
  if (running) return null;
  running = run(deps).finally(() => {
    running = null;
  });
  return running;
}
