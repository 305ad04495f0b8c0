import { narrowFontList } from "../platform/fontFamily";
import { HUD_FONT } from "./hudTexts";

/** The HUD's font: the first family of its list that this machine has. */
export const hudFont = () => narrowFontList(HUD_FONT);
