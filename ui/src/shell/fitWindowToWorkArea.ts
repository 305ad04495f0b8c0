import { hostInternals, isDesktopShell } from "../bridge/host";
import { DEFAULT_SIZE, fittedWindowSize, logicalWorkArea, type LogicalSize } from "./windowFit";

let windowFitted = false;
let fittedSize: LogicalSize | null = null;

/**
 * The size the window is shown at: the fitted size once it is known, else the configured one.
 * Until the hidden window is fitted its page has no size of its own (0 x 0).
 */
export const expectedWindowSize = (): LogicalSize => ({ ...(fittedSize ?? DEFAULT_SIZE) });

/**
 * Sizes the hidden main window to the work area, centres it and shows it; once per page.
 * The window is shown only once what `beforeShow` starts for the size it is shown at has
 * settled (its first frame, whole and translated); `asShown` runs in the same task as the request
 * to show it, so what it puts into the page is in the window's first picture and was not in the
 * page when the request was made.
 */
export async function fitWindowToWorkArea(
  beforeShow: (size: LogicalSize) => Promise<unknown> = () => Promise.resolve(),
  asShown: () => void = () => {},
): Promise<void> {
  const host = hostInternals();
  if (!isDesktopShell || !host || windowFitted) return;
  windowFitted = true;
  const win = host.currentWindow();
  let centred: Promise<unknown> = Promise.resolve();
  try {
    const monitor = await win.currentMonitor();
    const size = fittedWindowSize(logicalWorkArea(monitor));
    fittedSize = size;
    await win.setSize(size.width, size.height);
    // The host runs requests in the order they are sent, and the window is shown whatever
    // centring does: both go at once, which saves the window a round trip before it appears.
    centred = win.center();
  } catch {
    // A window that cannot be fitted is shown at its configured size.
  }
  await Promise.allSettled([beforeShow(expectedWindowSize())]);
  const shown = win.show();
  asShown();
  await Promise.allSettled([centred, shown]);
}
