import { i18n } from "../i18n/i18n";
import { languageOf } from "../i18n/language";
import { loadFirstPhrases } from "../i18n/phrases";
import { loadGameAtStartup } from "../stores/loadGameAtStartup";
import { interfaceIsDrawn, windowShown } from "./windowStart";

let started = false;
let markShellRendered: () => void = () => {};
const shellRendered = new Promise<void>((resolve) => (markShellRendered = resolve));

/** The layout calls this once its first render is in the page and translated, before it is drawn. */
export const shellIsRendered = () => markShellRendered();

/** How long after the window is shown work that the first frame does not need waits. */
export const AFTER_SHOW_DELAY_MS = 1000;

/**
 * Runs a task `delayMs` after the start-up has shown the window (or found it cannot): work of
 * other processes started sooner, such as a web request, competes with drawing the first frame.
 */
export function afterWindowShown(task: () => void, delayMs = AFTER_SHOW_DELAY_MS): void {
  void windowShown.then(() => setTimeout(task, delayMs));
}

/**
 * Loads the game, once per page, whoever calls first, and tells the window's start (begun by the
 * page's entry) when the interface's first frame is drawn: once the layout is in the page and, in
 * English, the first screen's phrases have loaded, so that the frame a player sees is whole and
 * translated.
 */
export function startStartupTasks(): void {
  if (started) return;
  started = true;
  const phrases = languageOf(i18n.language) === "en" ? loadFirstPhrases() : undefined;
  void Promise.allSettled([phrases, shellRendered]).then(interfaceIsDrawn);
  void loadGameAtStartup();
}
