import { useEffect } from "react";
import { CommandBridge } from "../../bridge/commandBridge";
import { errorText } from "../../bridge/errorText";
import { useAppDataStore } from "../appDataStore";

/** Loads the system information once; a failure stays in systemError and is not retried on its own. */
export async function loadSystemInfo(): Promise<void> {
  const store = useAppDataStore.getState();
  store.setLoadingSystem(true);
  try {
    store.setSystemInfo(await CommandBridge.getSystemInfo());
  } catch (error) {
    store.setSystemError(errorText(error));
  } finally {
    store.setLoadingSystem(false);
  }
}

export function useSystemInfo() {
  const systemInfo = useAppDataStore((s) => s.systemInfo);
  const isLoadingSystem = useAppDataStore((s) => s.isLoadingSystem);
  const systemError = useAppDataStore((s) => s.systemError);

  useEffect(() => {
    const { systemInfo: info, isLoadingSystem: loading, systemError: failed } = useAppDataStore.getState();
    if (info === null && !loading && failed === null) void loadSystemInfo();
  }, [systemInfo, isLoadingSystem, systemError]);

  return { systemInfo, isLoadingSystem, systemError };
}
