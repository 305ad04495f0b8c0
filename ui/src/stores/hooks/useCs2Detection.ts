import { useCallback, useEffect } from "react";
import { CommandBridge } from "../../bridge/commandBridge";
import { errorText } from "../../bridge/errorText";
import { CONFIG_CHANGED_EVENT, listen } from "../../bridge/hostOperations";
import type { SteamProfile } from "../../bridge/types";
import { useAppDataStore } from "../appDataStore";
import { loadGameAtStartup } from "../loadGameAtStartup";
import { watchGameFiles } from "../watchGameFiles";

// A watcher that will not stop, or events that cannot be subscribed: the page still reads the
// game on every refresh, so these fail quietly.
const ignore = () => {};

/** Detects the game and reads its configuration; the editing stores are left alone. */
export async function refreshCs2Detection(folder?: string | null): Promise<void> {
  const store = useAppDataStore.getState();
  store.setLoadingCs2(true);
  try {
    const detection = await CommandBridge.detectCs2(folder);
    store.setCs2Detection(detection);
    if (detection.found) {
      const { cfg_path, userdata_cfg_path } = detection;
      store.setCs2Config(await CommandBridge.readCurrentConfig(cfg_path, userdata_cfg_path));
      if (cfg_path && userdata_cfg_path) void watchGameFiles(cfg_path, userdata_cfg_path);
    }
  } catch (error) {
    store.setCs2Error(errorText(error));
  } finally {
    store.setLoadingCs2(false);
  }
}

/** Switches to another Steam profile of the detected game and watches its folder. */
export async function selectSteamProfile(profile: SteamProfile): Promise<void> {
  const store = useAppDataStore.getState();
  const current = store.cs2Detection;
  if (!current?.found) return;
  store.setLoadingCs2(true);
  const detection = { ...current, steam_id: profile.steam_id, userdata_cfg_path: profile.userdata_cfg_path };
  store.setCs2Detection(detection);
  try {
    store.setCs2Config(await CommandBridge.readCurrentConfig(detection.cfg_path, profile.userdata_cfg_path));
    // A watcher that will not stop is replaced by the start all the same.
    await CommandBridge.stopCs2Watcher().catch(ignore);
    if (detection.cfg_path && profile.userdata_cfg_path) await watchGameFiles(detection.cfg_path, profile.userdata_cfg_path);
  } catch (error) {
    store.setCs2Error(errorText(error));
  } finally {
    store.setLoadingCs2(false);
  }
}

async function rereadConfig(): Promise<void> {
  const store = useAppDataStore.getState();
  const detection = store.cs2Detection;
  if (!detection?.found) return;
  try {
    store.setCs2Config(await CommandBridge.readCurrentConfig(detection.cfg_path, detection.userdata_cfg_path));
  } catch {
    // An outside change that cannot be read is shown at the next one.
  }
}

export function useCs2Detection() {
  const detection = useAppDataStore((s) => s.cs2Detection);
  const cs2Config = useAppDataStore((s) => s.cs2Config);
  const loading = useAppDataStore((s) => s.isLoadingCs2);
  const cs2Error = useAppDataStore((s) => s.cs2Error);

  // The first screen to ask starts the page's one load; later screens share it.
  useEffect(() => {
    void loadGameAtStartup();
  }, []);

  useEffect(() => {
    let unlisten: (() => void) | null = null;
    let gone = false;
    listen(CONFIG_CHANGED_EVENT, () => void rereadConfig()).then(
      (stop) => {
        if (gone) stop();
        else unlisten = stop;
      },
      ignore,
    );
    return () => {
      gone = true;
      unlisten?.();
      CommandBridge.stopCs2Watcher().catch(ignore);
    };
  }, []);

  const refresh = useCallback((folder?: string | null) => refreshCs2Detection(folder), []);
  // Until the first answer nothing is known: that counts as loading too.
  const unknown = detection === null && cs2Error === null;
  return { detection, cs2Config, loading: loading || unknown, cs2Error, refresh, selectSteamProfile };
}
