import { lazy, type ComponentType } from "react";
import { i18n } from "../i18n/i18n";
import { languageOf } from "../i18n/language";
import { loadPhrases } from "../i18n/phrases";
import { pageQuiet, urgentLoad } from "../platform/pageQuiet";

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
  // A visit's load comes before the loads ahead of need.
  const Pending = lazy(async () => ({ default: await urgentLoad(load()) }));
  const Screen = () => {
    const Loaded = loaded;
    return Loaded ? <Loaded /> : <Pending />;
  };
  return { Screen, load };
}

/**
 * Loads the screens one after the other, each once the page is quiet, so that a click is handled
 * before the next load and a first visit finds its script evaluated. A failed load is left to the
 * visit, which tries again.
 */
export async function loadWhenIdle(screens: readonly OnDemandScreen[]): Promise<void> {
  for (const screen of screens) {
    await pageQuiet();
    await screen.load().catch(() => {});
  }
}
