import { i18n } from "../i18n/i18n";
import { languageOf } from "../i18n/language";
import { loadFirstPhrases } from "../i18n/phrases";
import { loadGameAtStartup } from "../stores/loadGameAtStartup";
import { fitWindowToWorkArea } from "./fitWindowToWorkArea";

let started = false;
let markShellRendered: () => void = () => {};
const shellRendered = new Promise<void>((resolve) => (markShellRendered = resolve));

/** The layout calls this once its first render is in the page and translated, before it is drawn. */
export const shellIsRendered = () => markShellRendered();

/**
 * Fits the window and loads the game, once per page, whoever calls first. The page calls it
 * before its first render, so the window's round trips and the game's commands run while the
 * interface renders. The window is shown once the layout is in the page (and, in English, the
 * first screen's phrases have loaded), so the first frame a player sees is whole and translated.
 */
export function startStartupTasks(): void {
  if (started) return;
  started = true;
  const phrases = languageOf(i18n.language) === "en" ? loadFirstPhrases() : undefined;
  void fitWindowToWorkArea(Promise.all([phrases, shellRendered]));
  void loadGameAtStartup();
}
