import { narrowFontList } from "../platform/fontFamily";
import { INTERFACE_SANS } from "../platform/interfaceFonts";
import { HUD_FONT } from "./hudTexts";

/**
 * The HUD's font: the first family of its list that this machine has. Where that is the generic
 * sans-serif, the interface's own sans-serif face draws it, which the page already holds.
 */
export const hudFont = () => {
  const family = narrowFontList(HUD_FONT);
  return family === "sans-serif" ? INTERFACE_SANS : family;
};
