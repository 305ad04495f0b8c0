import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { CommandBridge } from "../../bridge/commandBridge";
import { errorText } from "../../bridge/errorText";
import type { Cs2Installation } from "../../bridge/types";
import { flagsFoundIn, launchOptionsToSave, RECOMMENDED_FLAGS, steamRootFromProfile, toggleFlag } from "./launchOptions";
import { TEXTS } from "./settingsTexts";

/** The ticked flags, what Steam holds and saving; created afresh each time the panel is shown. */
export function useLaunchOptions(detection: Cs2Installation | null) {
  const [tickedFlags, setTickedFlags] = useState<string[]>(() => [...RECOMMENDED_FLAGS]);
  const [currentInSteam, setCurrentInSteam] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const installPath = detection?.install_path ?? null;
  const steamId = detection?.steam_id ?? null;
  // Launch options live under the Steam root that holds the chosen profile.
  const steamPath = detection?.userdata_cfg_path ? steamRootFromProfile(detection.userdata_cfg_path) : "";
  // Exactly what saving writes: the player's own options stay, only the table's flags change.
  const result = launchOptionsToSave(currentInSteam, tickedFlags);

  useEffect(() => {
    if (!installPath || !steamId || !steamPath) return;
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
  }, [installPath, steamId, steamPath]);

  const toggle = useCallback((flag: string) => setTickedFlags((ticked) => toggleFlag(ticked, flag)), []);

  const save = useCallback(async () => {
    if (!installPath) {
      toast.error(TEXTS.saveNoGame);
      return;
    }
    // The game is installed but has never run for this account: Steam has no profile for it yet.
    if (!steamId || !steamPath) {
      toast.error(TEXTS.saveNoProfile);
      return;
    }
    setSaving(true);
    try {
      await CommandBridge.setCsLaunchOptions(steamPath, steamId, result);
      toast.success(TEXTS.saved);
      setCurrentInSteam(result);
    } catch (error) {
      toast.error(TEXTS.saveFailed + errorText(error));
    } finally {
      setSaving(false);
    }
  }, [installPath, steamId, steamPath, result]);

  return { tickedFlags, currentInSteam, saving, result, toggle, save };
}
