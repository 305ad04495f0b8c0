import { canvas2d } from "../platform/canvas2d";
import { HUD_FONT } from "./hudTexts";

/** Width of a sample text drawn in a CSS font, or null where the page cannot measure text. */
export type TextWidth = (font: string) => number | null;

const SAMPLE = "mmmmmmmmmmlli10WQ@#";
const GENERIC = new Set(["serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui"]);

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

const canvasTextWidth: TextWidth = (font) => {
  const context = canvas2d(document.createElement("canvas"));
  if (!context) return null;
  context.font = font;
  return context.measureText(SAMPLE).width;
};

let hudFamily: string | undefined;

/**
 * The HUD's font. Given the whole list, the engine looks each missing family up again for every
 * text size the HUD draws, which costs a scene's first frame tens of milliseconds; the family it
 * would settle on is found once instead.
 */
export function hudFont(): string {
  hudFamily ??= firstPresentFamily(HUD_FONT, canvasTextWidth);
  return hudFamily;
}
