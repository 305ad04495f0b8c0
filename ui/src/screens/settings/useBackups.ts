import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { CommandBridge } from "../../bridge/commandBridge";
import { errorText } from "../../bridge/errorText";
import type { BackupFileInfo, Cs2Installation } from "../../bridge/types";
import { TEXTS } from "./settingsTexts";

/** The autoexec backups, loaded when the screen is shown, and restoring one of them. */
export function useBackups(detection: Cs2Installation | null) {
  const [backups, setBackups] = useState<BackupFileInfo[]>([]);
  const [backupsLoading, setBackupsLoading] = useState(false);
  const [restoringPath, setRestoringPath] = useState<string | null>(null);

  const load = useCallback(async () => {
    setBackupsLoading(true);
    try {
      setBackups(await CommandBridge.listBackups());
    } catch {
      // A failed listing keeps the previous list.
    } finally {
      setBackupsLoading(false);
    }
  }, []);

  useEffect(() => {
    void load();
  }, [load]);

  const cfgPath = detection?.cfg_path ?? null;
  const restore = useCallback(
    async (backup: BackupFileInfo) => {
      if (!cfgPath) {
        toast.error(TEXTS.restoreNoGame);
        return;
      }
      setRestoringPath(backup.path);
      try {
        await CommandBridge.restoreBackup(backup.path, cfgPath);
        toast.success(TEXTS.restoredFrom + backup.filename);
      } catch (error) {
        toast.error(errorText(error));
      } finally {
        setRestoringPath(null);
      }
    },
    [cfgPath],
  );

  return { backups, backupsLoading, restoringPath, load, restore };
}
