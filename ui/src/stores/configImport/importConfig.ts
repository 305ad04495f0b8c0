import type { CurrentConfig } from "../../bridge/types";
import { useBindsStore } from "../bindsStore";
import { useCrosshairStore } from "../crosshairStore";
import { useGameSettingsStore } from "../gameSettingsStore";
import { crosshairParamsFromConfig } from "./crosshairParamsFromConfig";

export type BindsImportMode = "replace-binds" | "merge-binds";

/** Rebuilds the editing stores from a configuration read from the game's files. */
export function importConfigIntoStores(config: CurrentConfig, mode: BindsImportMode): void {
  useCrosshairStore.getState().setParams(crosshairParamsFromConfig(config));
  useGameSettingsStore.getState().importFromRaw(config.raw ?? {});
  const binds = config.binds ?? {};
  if (mode === "replace-binds") useBindsStore.getState().replaceBinds(binds);
  else useBindsStore.getState().importBinds(binds);
}

export const HYDRATION_WAIT_MS = 250;

interface Hydrating {
  persist: { hasHydrated: () => boolean; onFinishHydration: (listener: () => void) => () => void };
}

/** Resolves when the store has read local storage, or after the wait, whichever comes first. */
function hydratedOrTimedOut(store: Hydrating): Promise<void> {
  if (store.persist.hasHydrated()) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = setTimeout(done, HYDRATION_WAIT_MS);
    const unsubscribe = store.persist.onFinishHydration(done);
    function done() {
      clearTimeout(timer);
      unsubscribe();
      resolve();
    }
  });
}

/** Imports once the three editing stores have loaded what they stored, so the import wins. */
export async function importConfigAfterHydration(config: CurrentConfig, mode: BindsImportMode): Promise<void> {
  await Promise.all([useCrosshairStore, useGameSettingsStore, useBindsStore].map(hydratedOrTimedOut));
  importConfigIntoStores(config, mode);
}
