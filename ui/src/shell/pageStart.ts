// The interface's script imports this module first: the game's load, the dashboard's system
// information and the first frame's faces are asked for before React and the screens are
// evaluated, so their answers come in while the rest of the script runs.
import { i18n } from "../i18n/i18n";
import { languageOf } from "../i18n/language";
import { loadFirstPhrases } from "../i18n/phrases";
import { interfaceFontsLoaded } from "../platform/interfaceFonts";
import { startStartupTasks } from "./startupTasks";
import { shownFromStoredFrame } from "./windowStart";
import { loadSystemInfo } from "../stores/hooks/useSystemInfo";
import { loadGameAtStartup } from "../stores/loadGameAtStartup";

/** The longest the first render waits for the game's values; past it the screen shows them loading. */
export const GAME_WAIT_LIMIT_MS = 250;

// The game's load first: its two commands, one after the other, are the longest wait. The faces
// last: asking for them holds the script a few milliseconds before the call returns.
const game = Promise.race([
  loadGameAtStartup(),
  new Promise<void>((resolve) => setTimeout(resolve, GAME_WAIT_LIMIT_MS)),
]);
if (window.location.pathname === "/") void loadSystemInfo();
startStartupTasks();
const fonts = interfaceFontsLoaded();

// Over a stored frame already on the screen the first render must be translated as it is drawn.
const phrases = shownFromStoredFrame.then((stored) =>
  stored && languageOf(i18n.language) === "en" ? loadFirstPhrases().catch(() => {}) : undefined,
);

/** The first render draws the interface's faces and the game's values at once, not one after the other. */
export const firstRenderReady: Promise<unknown> = Promise.all([fonts, game, phrases]);
