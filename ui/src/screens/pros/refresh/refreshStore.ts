// The refreshed cards and the progress of "Refresh all". They live outside the
// screen so a refresh started before leaving runs on and a reopened screen sees it.

import { create } from "zustand";
import { saveProCardsCache, type ProCardsMap } from "../cards/proCardsCache";

export interface RefreshProgress {
  running: boolean;
  done: number;
  total: number;
  failed: number;
  /** The name of the card being fetched; empty when none. */
  current: string;
}

export const IDLE_PROGRESS: Readonly<RefreshProgress> = { running: false, done: 0, total: 0, failed: 0, current: "" };

interface RefreshState {
  cache: ProCardsMap;
  progress: RefreshProgress;
  /** Replaces the shown cards and saves them. */
  setCache: (cache: ProCardsMap) => void;
  setProgress: (progress: RefreshProgress) => void;
}

export const useProsRefreshStore = create<RefreshState>()((set) => ({
  cache: {},
  progress: { ...IDLE_PROGRESS },
  setCache: (cache) => {
    set({ cache });
    saveProCardsCache(cache);
  },
  setProgress: (progress) => set({ progress }),
}));

/** Progress shows while a refresh runs and after one has run, until the panel is hidden. */
export const progressShown = (progress: RefreshProgress) => progress.running || progress.total > 0;
