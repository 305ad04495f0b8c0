import { lazy, type ComponentType } from "react";
import { i18n } from "../i18n/i18n";
import { languageOf } from "../i18n/language";
import { loadPhrases } from "../i18n/phrases";

export interface OnDemandScreen {
  Screen: ComponentType;
  /** Loads the screen's script (and, in English, every phrase); callers share one load. */
  load: () => Promise<unknown>;
}

/**
 * A screen whose script file is loaded the first time it is opened, or before, by `load`. In
 * English it shows once every phrase is in, not only the first screen's. Once loaded it renders at
 * once: a first visit after a prefetch draws in the click's own frame, without suspending.
 */
export function onDemand<Name extends string>(
  importScreen: () => Promise<Record<Name, ComponentType>>,
  name: Name,
): OnDemandScreen {
  let loaded: ComponentType | null = null;
  let loading: Promise<ComponentType> | null = null;
  const load = () =>
    (loading ??= Promise.all([
      importScreen(),
      languageOf(i18n.language) === "en" ? loadPhrases().catch(() => {}) : undefined,
    ]).then(
      ([module]) => (loaded = module[name]),
      (error: unknown) => {
        loading = null;
        throw error;
      },
    ));
  const Pending = lazy(async () => ({ default: await load() }));
  const Screen = () => {
    const Loaded = loaded;
    return Loaded ? <Loaded /> : <Pending />;
  };
  return { Screen, load };
}

// Each load waits for an idle moment of the page, or this long at most.
const IDLE_WAIT_LIMIT_MS = 2000;
const whenIdle = (run: () => void) =>
  typeof window.requestIdleCallback === "function"
    ? window.requestIdleCallback(run, { timeout: IDLE_WAIT_LIMIT_MS })
    : window.setTimeout(run, 0);

/**
 * Loads the screens one after the other, each in an idle moment of the page, so that none holds
 * up a click for long and a first visit finds its script evaluated. A failed load is left to the
 * visit, which tries again.
 */
export function loadWhenIdle(screens: readonly OnDemandScreen[]): Promise<void> {
  return screens.reduce<Promise<void>>(
    (before, screen) =>
      before.then(() => new Promise<void>((resolve) => whenIdle(() => void screen.load().catch(() => {}).finally(resolve)))),
    Promise.resolve(),
  );
}
