// The window's first showing, started by the page's entry beside the interface's script: fitted to
// the work area and centred, it is shown once the interface has drawn its own first frame (the
// layout with placeholders where values are still coming), which answers clicks from then on.
import { interfaceFontsLoaded } from "../platform/interfaceFonts";
import { fitWindowToWorkArea } from "./fitWindowToWorkArea";

let markInterfaceDrawn: () => void = () => {};
const interfaceDrawn = new Promise<void>((resolve) => (markInterfaceDrawn = resolve));

let markWindowShown: () => void = () => {};
/** Settles once the start-up has shown the window, or has found that it cannot. */
export const windowShown = new Promise<void>((resolve) => (markWindowShown = resolve));

// Earlier versions kept a copy of the last dashboard here; it is of no use now and only weighs on
// the page's storage.
const RETIRED_FRAME_KEY = "varnholt.firstFrame";

/** The interface calls this once its first frame is in the page and translated. */
export function interfaceIsDrawn(): void {
  markInterfaceDrawn();
}

/** Fits and shows the window, once per page. */
export function startWindow(): void {
  // The faces are asked for first: they come in while the window is fitted.
  const fonts = interfaceFontsLoaded();
  try {
    localStorage.removeItem(RETIRED_FRAME_KEY);
  } catch {
    // A refused storage holds nothing to remove.
  }
  void fitWindowToWorkArea(() => Promise.all([fonts, interfaceDrawn])).finally(markWindowShown);
}
