import { create } from "zustand";
import { CommandBridge } from "../bridge/commandBridge";
import { errorText } from "../bridge/errorText";
import { useAppDataStore } from "./appDataStore";
import { importConfigAfterHydration } from "./configImport/importConfig";
import { watchGameFiles } from "./watchGameFiles";

let loading: Promise<void> | null = null;

// True while the start-up load runs: the editing stores still hold the values of the last start,
// which the game's are about to replace.
const startupLoad = create<{ running: boolean }>()(() => ({ running: false }));

/** Whether the game's settings shown from the editing stores may still be the last start's. */
export const useGameValuesPending = () => startupLoad((s) => s.running);

/**
 * Finds the game, reads its configuration into the editing stores and starts the watcher: once
 * per page, whoever asks first. Later callers share the same load.
 */
export function loadGameAtStartup(): Promise<void> {
  loading ??= load();
  return loading;
}

async function load(): Promise<void> {
  // A game already known (chosen by hand before this ran) is not looked for again.
  if (useAppDataStore.getState().cs2Detection !== null) return;
  startupLoad.setState({ running: true });
  try {
    await detectAndImport();
  } finally {
    startupLoad.setState({ running: false });
  }
}

async function detectAndImport(): Promise<void> {
  const store = useAppDataStore.getState();
  store.setLoadingCs2(true);
  store.setCs2Error(null);
  try {
    const detection = await CommandBridge.detectCs2(null);
    if (!detection.found) {
      store.setCs2Detection(detection);
      return;
    }
    const { cfg_path, userdata_cfg_path } = detection;
    const config = await CommandBridge.readCurrentConfig(cfg_path, userdata_cfg_path).catch((error: unknown) => {
      store.setCs2Detection(detection);
      throw error;
    });
    // The game and its values arrive in one render: the card never shows the game without them.
    useAppDataStore.setState({ cs2Detection: detection, cs2Config: config });
    await importConfigAfterHydration(config, "replace-binds");
    // The watcher starts in the background, as a screen's refresh starts it: the game's values and
    // the end of loading reach the screen in one render, not one before and one after its reply.
    if (cfg_path && userdata_cfg_path) void watchGameFiles(cfg_path, userdata_cfg_path);
  } catch (error) {
    store.setCs2Error(errorText(error));
  } finally {
    store.setLoadingCs2(false);
  }
}
