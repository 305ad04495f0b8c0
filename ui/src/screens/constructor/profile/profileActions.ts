import { toast } from "sonner";
import { toastRefusedKeys } from "../../../notices/refusedKeysToast";
import { applyProfile, currentProfile } from "./applyProfile";
import { parseProfile, profileFileName, serializeProfile } from "./profileFile";
import { exportProfile, pickProfileFile } from "./profileTransfer";

export function exportCurrentProfile(): void {
  const profile = currentProfile(new Date());
  exportProfile(serializeProfile(profile), profileFileName(profile.name));
  toast.success("Профиль экспортирован");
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
