import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { CommandBridge } from "../../bridge/commandBridge";
import { errorText } from "../../bridge/errorText";
import type { Cs2Installation } from "../../bridge/types";
import { flagsFoundIn, launchOptionsText, RECOMMENDED_FLAGS, steamFolderFromInstall, toggleFlag } from "./launchOptions";
import { TEXTS } from "./settingsTexts";

/** The ticked flags, what Steam holds and saving; created afresh each time the panel is shown. */
export function useLaunchOptions(detection: Cs2Installation | null) {
  const [tickedFlags, setTickedFlags] = useState<string[]>(() => [...RECOMMENDED_FLAGS]);
  const [currentInSteam, setCurrentInSteam] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const installPath = detection?.install_path ?? null;
  const steamId = detection?.steam_id ?? null;
  const result = launchOptionsText(tickedFlags);

  useEffect(() => {
    if (!installPath || !steamId) return;
    const steamPath = steamFolderFromInstall(installPath);
    if (!steamPath) return;
    CommandBridge.getCsLaunchOptions(steamPath, steamId).then(
      (options) => {
        setCurrentInSteam(options);
        if (!options) return;
        const found = flagsFoundIn(options);
        if (found.length > 0) setTickedFlags(found);
      },
      () => {
        // A failed read changes nothing and shows nothing.
      },
    );
  }, [installPath, steamId]);

  const toggle = useCallback((flag: string) => setTickedFlags((ticked) => toggleFlag(ticked, flag)), []);

  const save = useCallback(async () => {
    if (!installPath || !steamId) {
      toast.error(TEXTS.saveNoGame);
      return;
    }
    setSaving(true);
    try {
      await CommandBridge.setCsLaunchOptions(steamFolderFromInstall(installPath), steamId, result);
      toast.success(TEXTS.saved);
      setCurrentInSteam(result);
    } catch (error) {
      toast.error(TEXTS.saveFailed + errorText(error));
    } finally {
      setSaving(false);
    }
  }, [installPath, steamId, result]);

  return { tickedFlags, currentInSteam, saving, result, toggle, save };
}
