import { openDialog } from "../../bridge/hostOperations";
import { useAppDataStore } from "../../stores/appDataStore";

export const FOLDER_PICKER_TITLE = "Укажите папку Counter-Strike 2";

/**
 * Asks the host's folder picker for the game folder and starts a detection with it,
 * handing the path on as chosen. Resolves the error text when that detection failed,
 * else null; a cancelled picker changes nothing.
 */
export async function chooseGameFolder(refresh: (folder: string) => Promise<void>): Promise<string | null> {
  const chosen = await openDialog({ directory: true, title: FOLDER_PICKER_TITLE });
  if (typeof chosen !== "string" || chosen === "") return null;
  const before = useAppDataStore.getState().cs2Detection;
  await refresh(chosen);
  // A failed detection leaves the held one in place and its text in the error field.
  const { cs2Detection, cs2Error } = useAppDataStore.getState();
  return cs2Detection === before ? cs2Error : null;
}
