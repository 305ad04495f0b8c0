// The window's first showing, started by the page's entry before the interface's script is
// fetched: fitted to the work area and centred, it is shown from the dashboard's stored frame when
// one was drawn for this window, else once the interface has drawn its own first frame.
import { languageOf, startupLanguage } from "../i18n/language";
import { storedFrameFor } from "../firstFrame/storedFrame";
import { interfaceFontsLoaded } from "../platform/interfaceFonts";
import { useThemeStore } from "../stores/themeStore";
import { fitWindowToWorkArea } from "./fitWindowToWorkArea";
import type { LogicalSize } from "./windowFit";

let markInterfaceDrawn: () => void = () => {};
const interfaceDrawn = new Promise<void>((resolve) => (markInterfaceDrawn = resolve));

let markWindowShown: () => void = () => {};
/** Settles once the start-up has shown the window, or has found that it cannot. */
export const windowShown = new Promise<void>((resolve) => (markWindowShown = resolve));

let decideFrame: (stored: boolean) => void = () => {};
/** Whether the window was shown from a stored frame; the interface then draws over it whole. */
export const shownFromStoredFrame = new Promise<boolean>((resolve) => (decideFrame = resolve));

// The stored frame's pictures, held until a while after the interface has drawn over it: the web
// view keeps no copy of a picture nothing uses, so the interface's own would be fetched and
// decoded again and leave its box empty for a frame.
let heldPictures: HTMLImageElement[] = [];
const HOLD_PICTURES_MS = 1000;

/** The interface calls this once its first frame is in the page and translated. */
export function interfaceIsDrawn(): void {
  document.getElementById("root")?.removeAttribute("inert");
  markInterfaceDrawn();
  setTimeout(() => (heldPictures = []), HOLD_PICTURES_MS);
}

const pictureDecoded = (source: string) => {
  const picture = new Image();
  picture.src = source;
  heldPictures.push(picture);
  return picture.decode().catch(() => {});
};

/** Puts the stored frame into the root, inert, and waits for its faces and pictures. */
async function drawStoredFrame(root: HTMLElement, markup: string, theme: string): Promise<void> {
  document.documentElement.classList.toggle("light", theme === "light");
  root.innerHTML = markup;
  root.setAttribute("inert", "");
  const pictures = [...root.querySelectorAll("img[src], image[href]")].map(
    (picture) => picture.getAttribute("src") ?? picture.getAttribute("href") ?? "",
  );
  await Promise.all([interfaceFontsLoaded(), ...pictures.map(pictureDecoded)]);
}

async function firstFrame(size: LogicalSize): Promise<void> {
  const root = document.getElementById("root");
  const theme = useThemeStore.getState().theme;
  const markup =
    root && !root.firstChild && window.location.pathname === "/"
      ? storedFrameFor({ language: languageOf(startupLanguage()), theme, ...size })
      : null;
  decideFrame(markup !== null);
  if (root && markup) return drawStoredFrame(root, markup, theme);
  return interfaceDrawn;
}

/** Fits and shows the window, once per page. */
export function startWindow(): void {
  void fitWindowToWorkArea(firstFrame).finally(() => {
    decideFrame(false);
    markWindowShown();
  });
}
