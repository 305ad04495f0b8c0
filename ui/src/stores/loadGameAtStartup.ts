import { CommandBridge } from "../bridge/commandBridge";
import { errorText } from "../bridge/errorText";
import { useAppDataStore } from "./appDataStore";
import { importConfigAfterHydration } from "./configImport/importConfig";
import { watchGameFiles } from "./watchGameFiles";

let loading: Promise<void> | null = null;

/**
 * Finds the game, reads its configuration into the editing stores and starts the watcher: once
 * per page, whoever asks first. Later callers share the same load.
 */
export function loadGameAtStartup(): Promise<void> {
  loading ??= load();
  return loading;
}

async function load(): Promise<void> {
  const store = useAppDataStore.getState();
  // A game already known (chosen by hand before this ran) is not looked for again.
  if (store.cs2Detection !== null) return;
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
