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

const narrowed = new Map<string, string>();

/**
 * `firstPresentFamily` on this page, once per list. Given a whole list, the engine looks each
 * missing family up again for every size and weight of text it lays out, which costs a first
 * frame tens of milliseconds; the family it would settle on is found once instead.
 */
export function narrowFontList(list: string): string {
  let family = narrowed.get(list);
  if (family === undefined) narrowed.set(list, (family = firstPresentFamily(list, canvasTextWidth)));
  return family;
}
