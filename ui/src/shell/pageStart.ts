// The interface's script imports this module first: the game's load, the dashboard's system
// information and the first frame's faces are asked for before React and the screens are
// evaluated, so their answers come in while the rest of the script runs.
import { interfaceFontsLoaded } from "../platform/interfaceFonts";
import { startStartupTasks } from "./startupTasks";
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

/** The first render draws the interface's faces and the game's values at once, not one after the other. */
export const firstRenderReady: Promise<unknown> = Promise.all([fonts, game]);
