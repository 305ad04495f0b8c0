import { CommandBridge } from "../bridge/commandBridge";
import { errorText } from "../bridge/errorText";
import { useAppDataStore } from "../stores/appDataStore";
import { importConfigAfterHydration } from "../stores/configImport/importConfig";

export const DETECTION_POLL_MS = 250;

let gameLoaded = false;

/**
 * Finds the game, reads its configuration into the editing stores and starts the
 * watcher; once per page. Waits for a screen's detection that is already running.
 */
export async function loadGameAtStartup(): Promise<void> {
  if (gameLoaded) return;
  const store = useAppDataStore.getState();
  if (store.isLoadingCs2) {
    setTimeout(() => void loadGameAtStartup(), DETECTION_POLL_MS);
    return;
  }
  gameLoaded = true;
  store.setLoadingCs2(true);
  store.setCs2Error(null);
  try {
    const detection = await CommandBridge.detectCs2(null);
    store.setCs2Detection(detection);
    if (!detection.found) return;
    const { cfg_path, userdata_cfg_path } = detection;
    const config = await CommandBridge.readCurrentConfig(cfg_path, userdata_cfg_path);
    store.setCs2Config(config);
    await importConfigAfterHydration(config, "replace-binds");
    if (cfg_path && userdata_cfg_path) {
      await CommandBridge.startCs2Watcher(cfg_path, userdata_cfg_path).catch(() => {});
    }
  } catch (error) {
    store.setCs2Error(errorText(error));
  } finally {
    store.setLoadingCs2(false);
  }
}
