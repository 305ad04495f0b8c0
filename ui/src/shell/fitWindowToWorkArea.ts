import { hostInternals, isDesktopShell } from "../bridge/host";
import { fittedWindowSize, logicalWorkArea } from "./windowFit";

let fitting: Promise<void> | null = null;
let shown = false;

/**
 * Sizes the hidden main window to the work area and centres it; once per page. Started at page
 * start, so the monitor query's round trip runs while the page script and the first render do.
 */
export function fitWindowToWorkArea(): Promise<void> {
  const host = hostInternals();
  if (!isDesktopShell || !host) return Promise.resolve();
  fitting ??= (async () => {
    const win = host.currentWindow();
    try {
      const size = fittedWindowSize(logicalWorkArea(await win.currentMonitor()));
      // The host runs requests in the order they are sent: centring follows the new size.
      void win.setSize(size.width, size.height).catch(() => {});
      void win.center().catch(() => {});
    } catch {
      // A window that cannot be fitted is shown at its configured size.
    }
  })();
  return fitting;
}

/**
 * Shows the main window once its fit has been sent, so it appears at its place, and once `ready`
 * has settled; once per page.
 */
export async function showMainWindow(ready?: Promise<unknown>): Promise<void> {
  const host = hostInternals();
  if (!isDesktopShell || !host || shown) return;
  shown = true;
  await Promise.allSettled([fitWindowToWorkArea(), ready]);
  await host
    .currentWindow()
    .show()
    .catch(() => {});
}
