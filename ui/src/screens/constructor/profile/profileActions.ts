import { toast } from "sonner";
import { isDesktopShell } from "../../../bridge/host";
import { onHostDownload } from "../../../bridge/hostOperations";
import { toastRefusedKeys } from "../../../notices/refusedKeysToast";
import { applyProfile, currentProfile } from "./applyProfile";
import { parseProfile, profileFileName, serializeProfile } from "./profileFile";
import { exportProfile, pickProfileFile } from "./profileTransfer";

let hearingHost = false;

/** The host's outcome of every export, from the first on, even after the constructor was left. */
function toastHostOutcomes(): void {
  if (hearingHost) return;
  hearingHost = true;
  onHostDownload((outcome) => {
    if ("path" in outcome) toast.success("Профиль экспортирован", { description: outcome.path });
    else toast.error("Профиль не экспортирован", { description: outcome.error });
  });
}

export function exportCurrentProfile(): void {
  const profile = currentProfile(new Date());
  // In the desktop shell the host saves the file and says where it went; a browser saves it itself.
  if (isDesktopShell) toastHostOutcomes();
  exportProfile(serializeProfile(profile), profileFileName(profile.name));
  if (!isDesktopShell) toast.success("Профиль экспортирован");
}

/** Chooses a file, validates it and only then changes the stores; a cancelled chooser shows nothing. */
export async function importProfileFromFile(): Promise<void> {
  let text: string;
  try {
    text = await pickProfileFile();
  } catch (error) {
    const message = error instanceof Error ? error.message : String(error);
    if (message) toast.error(message);
    return;
  }
  const parsed = parseProfile(text);
  if (!parsed.ok) {
    toast.error(parsed.message);
    return;
  }
  toastRefusedKeys(applyProfile(parsed.profile));
  toast.success(`Профиль «${parsed.profile.name}» загружен`);
}
