import { hostInternals, isDesktopShell } from "../bridge/host";
import { fittedWindowSize, logicalWorkArea } from "./windowFit";

let windowFitted = false;

/** Sizes the hidden main window to the work area, centres it and shows it; once per page. */
export async function fitWindowToWorkArea(): Promise<void> {
  const host = hostInternals();
  if (!isDesktopShell || !host || windowFitted) return;
  windowFitted = true;
  const win = host.currentWindow();
  try {
    const monitor = await win.currentMonitor();
    const size = fittedWindowSize(logicalWorkArea(monitor));
    await win.setSize(size.width, size.height);
    await win.center();
  } catch {
    // A window that cannot be fitted is shown at its configured size.
  }
  try {
    await win.show();
  } catch {
    // Nothing more can be done for a window that will not show.
  }
}
