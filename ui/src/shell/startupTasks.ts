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

let markWindowShown: () => void = () => {};
const windowShown = new Promise<void>((resolve) => (markWindowShown = resolve));

/** How long after the window is shown work that the first frame does not need waits. */
export const AFTER_SHOW_DELAY_MS = 1000;

/**
 * Runs a task a moment after the start-up has shown the window (or found it cannot): work of
 * other processes started sooner, such as a web request, competes with drawing the first frame.
 */
export function afterWindowShown(task: () => void): void {
  void windowShown.then(() => setTimeout(task, AFTER_SHOW_DELAY_MS));
}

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
  void fitWindowToWorkArea(Promise.all([phrases, shellRendered])).finally(markWindowShown);
  void loadGameAtStartup();
}
