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

// Puts the stored frame into the root once the window is asked to show; until then it is read.
let putStoredFrameIn: () => void = () => {};

/**
 * Reads the stored frame and waits for its faces and pictures, so that it is styled and drawn once
 * and whole. Its markup is read into a template, which styles nothing; it goes into the root, inert,
 * as the window is shown: the host takes the page's background with the request to show, which
 * would otherwise style the frame for a window of no size first.
 */
async function readStoredFrame(root: HTMLElement, markup: string, fonts: Promise<void>): Promise<void> {
  const frame = document.createElement("template");
  frame.innerHTML = markup;
  const pictures = [...frame.content.querySelectorAll("img[src], image[href]")].map(
    (picture) => picture.getAttribute("src") ?? picture.getAttribute("href") ?? "",
  );
  await Promise.all([fonts, ...pictures.map(pictureDecoded)]);
  putStoredFrameIn = () => {
    root.replaceChildren(frame.content);
    root.setAttribute("inert", "");
  };
}

async function firstFrame(size: LogicalSize, fonts: Promise<void>): Promise<void> {
  const root = document.getElementById("root");
  const theme = useThemeStore.getState().theme;
  const markup =
    root && !root.firstChild && window.location.pathname === "/"
      ? storedFrameFor({ language: languageOf(startupLanguage()), theme, ...size })
      : null;
  decideFrame(markup !== null);
  if (!root || !markup) return interfaceDrawn;
  document.documentElement.classList.toggle("light", theme === "light");
  return readStoredFrame(root, markup, fonts);
}

// Resolves after the web view has drawn the next frame, or after a while in a window that does not draw.
const FRAME_WAIT_LIMIT_MS = 250;
const nextFrameDrawn = () =>
  new Promise<void>((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(() => resolve()));
    setTimeout(resolve, FRAME_WAIT_LIMIT_MS);
  });

/**
 * When the interface's script may load: at once without a stored frame, as the window waits for
 * the interface's first frame; over a stored frame once that is on the screen, so that evaluating
 * the script does not hold up its first picture.
 */
export const interfaceMayLoad: Promise<void> = shownFromStoredFrame.then((stored) =>
  stored ? windowShown.then(nextFrameDrawn) : undefined,
);

/** Fits and shows the window, once per page. */
export function startWindow(): void {
  // The faces are asked for first: they come in while the window is fitted.
  const fonts = interfaceFontsLoaded();
  void fitWindowToWorkArea(
    (size) => firstFrame(size, fonts),
    () => putStoredFrameIn(),
  ).finally(() => {
    decideFrame(false);
    markWindowShown();
  });
}
