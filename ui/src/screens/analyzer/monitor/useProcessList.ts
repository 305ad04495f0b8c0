import { useCallback, useEffect, useState } from "react";
import { CommandBridge } from "../../../bridge/commandBridge";
import type { ProcessInfo } from "../../../bridge/types";
import { startPolling } from "../polling";

export const PROCESS_REFRESH_MS = 5000;

/** The top processes, read when shown and every five seconds; a failed read keeps the list. */
export function useProcessList() {
  const [processes, setProcesses] = useState<ProcessInfo[]>([]);
  const [loading, setLoading] = useState(false);

  const refresh = useCallback(async () => {
    setLoading(true);
    try {
      setProcesses(await CommandBridge.getTopProcesses());
    } catch {
      // Background polling shows nothing; the list stays as it was.
    } finally {
      setLoading(false);
    }
  }, []);

  useEffect(() => startPolling(refresh, PROCESS_REFRESH_MS), [refresh]);

  return { processes, loading, refresh };
}
