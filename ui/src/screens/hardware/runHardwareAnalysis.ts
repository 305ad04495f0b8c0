import { CommandBridge } from "../../bridge/commandBridge";
import { errorText } from "../../bridge/errorText";
import { useAppDataStore } from "../../stores/appDataStore";

/**
 * Runs the hardware analysis into the app data, unless one is held and force is false.
 * An analysis already running is not started twice.
 */
export async function runHardwareAnalysis(force: boolean): Promise<void> {
  const store = useAppDataStore.getState();
  if (store.isLoadingHardware || (store.hardwareData && !force)) return;
  store.setLoadingHardware(true);
  store.setHardwareError(null);
  try {
    store.setHardwareData(await CommandBridge.analyzeHardware());
  } catch (error) {
    store.setHardwareError(errorText(error));
  } finally {
    store.setLoadingHardware(false);
  }
}
