import { useCallback, useEffect, useState } from "react";
import { CommandBridge } from "../../../bridge/commandBridge";
import type { ProcessInfo } from "../../../bridge/types";
import { startPolling } from "../polling";

export const PROCESS_REFRESH_MS = 5000;

/**
 * The top processes, read when shown and every five seconds; a failed read keeps the list. Only a
 * refresh the player asked for shows as loading: the reads in the background spin nothing.
 */
export function useProcessList() {
  const [processes, setProcesses] = useState<ProcessInfo[]>([]);
  const [loading, setLoading] = useState(false);

  const read = useCallback(async () => {
    try {
      setProcesses(await CommandBridge.getTopProcesses());
    } catch {
      // Background polling shows nothing; the list stays as it was.
    }
  }, []);

  const refresh = useCallback(async () => {
    setLoading(true);
    await read();
    setLoading(false);
  }, [read]);

  useEffect(() => startPolling(read, PROCESS_REFRESH_MS), [read]);

  return { processes, loading, refresh };
}
