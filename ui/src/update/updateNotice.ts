import { toast } from "sonner";
import { openExternal } from "../bridge/hostOperations";
import { checkForAppUpdate, type UpdateManifest } from "./updateCheck";

export const UPDATE_TOAST_MS = 30_000;

let checked = false;

/** Runs the check once per page; a newer version shows the banner and a toast. Failures stay silent. */
export async function startUpdateNotice(setUpdate: (manifest: UpdateManifest) => void, downloadLabel: string) {
  if (checked) return;
  checked = true;
  let manifest: UpdateManifest | null;
  try {
    manifest = await checkForAppUpdate();
  } catch {
    // No site, no network: a check that cannot run is no news for the player.
    return;
  }
  if (!manifest) return;
  const { url } = manifest;
  setUpdate(manifest);
  toast.info(`Varnholt ${manifest.version}`, {
    description: manifest.notes,
    duration: UPDATE_TOAST_MS,
    action: { label: downloadLabel, onClick: () => void openExternal(url).catch(() => {}) },
  });
}
