// The dashboard as it was last drawn, as markup, so that the next start can show it before the
// interface's script has run. A frame is used only for what it was drawn for: this version of the
// program, the interface language, the colour theme and the window's size.
import { APP_VERSION } from "../update/version";

export const STORED_FRAME_KEY = "varnholt.firstFrame";
/** Marks what the next start cannot know at once (a known update): a picture holding it is not kept. */
export const NOT_IN_FIRST_FRAME = "data-not-in-first-frame";

export interface FrameContext {
  language: string;
  theme: string;
  width: number;
  height: number;
}

interface StoredFrame extends FrameContext {
  version: string;
  markup: string;
}

function read(): StoredFrame | null {
  try {
    const frame = JSON.parse(localStorage.getItem(STORED_FRAME_KEY) ?? "null") as Partial<StoredFrame> | null;
    return frame && typeof frame.markup === "string" && typeof frame.theme === "string" ? (frame as StoredFrame) : null;
  } catch {
    return null;
  }
}

/** The markup a canvas draws is not in the document's: each canvas carries its picture as its background. */
function markupOf(root: HTMLElement): string {
  const copy = root.cloneNode(true) as HTMLElement;
  const drawn = root.querySelectorAll("canvas");
  copy.querySelectorAll("canvas").forEach((canvas, index) => {
    canvas.style.backgroundImage = `url("${drawn[index].toDataURL()}")`;
    canvas.style.backgroundSize = "100% 100%";
  });
  return copy.innerHTML;
}

/** Keeps the root's picture for the next start; one with a toast or a marked element showing is not kept. */
export function storeFrame(root: HTMLElement, context: FrameContext): void {
  if (root.querySelector(`[data-sonner-toast], [${NOT_IN_FIRST_FRAME}]`)) return;
  try {
    localStorage.setItem(STORED_FRAME_KEY, JSON.stringify({ ...context, version: APP_VERSION, markup: markupOf(root) }));
  } catch {
    // A full or refused storage only means the next start draws its first frame itself.
  }
}

/** The stored frame's markup when it was drawn for this context, else null. */
export function storedFrameFor(context: FrameContext): string | null {
  const frame = read();
  if (!frame || frame.version !== APP_VERSION) return null;
  const fits = (Object.keys(context) as (keyof FrameContext)[]).every((key) => frame[key] === context[key]);
  return fits ? frame.markup : null;
}
