import { toast } from "sonner";
import { CommandBridge } from "../bridge/commandBridge";
import { errorText } from "../bridge/errorText";

export const WATCH_FAILED_TEXT = "Изменения файлов CS2 не отслеживаются";

/**
 * Starts the watcher of the game's two folders. A failure is told, not thrown: the page still
 * works, but changes made outside it are not read again until the next refresh.
 */
export async function watchGameFiles(cfgPath: string, userdataCfgPath: string): Promise<void> {
  try {
    await CommandBridge.startCs2Watcher(cfgPath, userdataCfgPath);
  } catch (error) {
    toast.warning(WATCH_FAILED_TEXT, { description: errorText(error) });
  }
}
