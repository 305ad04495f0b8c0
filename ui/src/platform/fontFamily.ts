import { canvas2d } from "./canvas2d";

/** Width of a sample text drawn in a CSS font, or null where the page cannot measure text. */
export type TextWidth = (font: string) => number | null;

const SAMPLE = "mmmmmmmmmmlli10WQ@#";
// Families every engine has. "system-ui" is not among them: an engine may not know it.
const GENERIC = new Set(["serif", "sans-serif", "monospace", "cursive", "fantasy"]);

/**
 * A font list narrowed to the family the browser would draw it with: the first one this machine
 * has. A family present draws the sample alike whatever follows it in the list; a missing one
 * falls through to what follows. Without a way to tell (no measuring, or two fallbacks that
 * measure alike) the list is kept whole.
 */
export function firstPresentFamily(list: string, widthOf: TextWidth): string {
  const measure = (families: string) => widthOf(`700 40px ${families}`);
  const monospace = measure("monospace");
  const serif = measure("serif");
  if (monospace === null || serif === null || monospace === serif) return list;
  for (const family of list.split(",").map((name) => name.trim())) {
    if (GENERIC.has(family)) return family;
    if (measure(`${family}, monospace`) === measure(`${family}, serif`)) return family;
  }
  return list;
}

let measuring: CanvasRenderingContext2D | null | undefined;

const canvasTextWidth: TextWidth = (font) => {
  measuring ??= canvas2d(document.createElement("canvas"));
  if (!measuring) return null;
  measuring.font = font;
  return measuring.measureText(SAMPLE).width;
};

// Measuring costs the first frame several milliseconds of font look-ups, so each start uses the
// family found on an earlier one, then measures again a few seconds later, for the next start
// (a family installed or removed in between).
const REMEMBERED_KEY = "varnholt.narrowedFonts";
/** How long after a start that took a remembered family it is measured again. */
export const RECHECK_AFTER_MS = 5000;

export interface FontNarrowingDeps {
  widthOf: TextWidth;
  /** Where the families found are kept between starts; null where the page has no storage. */
  storage: () => Storage | null;
  /** Runs the re-measuring of a remembered family later. */
  later: (task: () => void) => void;
}

function readRemembered(storage: Storage | null): Record<string, string> {
  try {
    const stored: unknown = JSON.parse(storage?.getItem(REMEMBERED_KEY) ?? "{}");
    const families: Record<string, string> = {};
    if (typeof stored === "object" && stored !== null)
      for (const [list, family] of Object.entries(stored)) if (typeof family === "string") families[list] = family;
    return families;
  } catch {
    return {};
  }
}

/**
 * `firstPresentFamily` on this page, once per list. Given a whole list, the engine looks each
 * missing family up again for every size and weight of text it lays out, which costs a first
 * frame tens of milliseconds; the family it would settle on is found once instead. Only a list
 * narrowed to one family is remembered.
 */
export function createFontNarrowing({ widthOf, storage, later }: FontNarrowingDeps): (list: string) => string {
  const narrowed = new Map<string, string>();
  let stored: Record<string, string> | undefined;
  const remembered = () => (stored ??= readRemembered(storage()));
  const measure = (list: string) => {
    const family = firstPresentFamily(list, widthOf);
    narrowed.set(list, family);
    const all = remembered();
    const kept = family === list ? undefined : family;
    if (all[list] === kept) return family;
    if (kept === undefined) delete all[list];
    else all[list] = kept;
    try {
      storage()?.setItem(REMEMBERED_KEY, JSON.stringify(all));
    } catch {
      // Without storage the next start measures again.
    }
    return family;
  };
  return (list) => {
    const known = narrowed.get(list);
    if (known !== undefined) return known;
    const earlier = remembered()[list];
    if (earlier === undefined) return measure(list);
    narrowed.set(list, earlier);
    later(() => void measure(list));
    return earlier;
  };
}

const pageStorage = () => {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
};

export const narrowFontList = createFontNarrowing({
  widthOf: canvasTextWidth,
  storage: pageStorage,
  later: (task) => setTimeout(task, RECHECK_AFTER_MS),
});
