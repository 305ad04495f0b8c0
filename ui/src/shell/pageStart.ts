// The entry imports this module first: the first frame's faces, the window's fitting, the game's
// load and the dashboard's system information are asked for before React and the screens are
// evaluated, so their answers come in while the rest of the script runs.
import { interfaceFontsLoaded } from "../platform/interfaceFonts";
import { startStartupTasks } from "./startupTasks";
import { loadSystemInfo } from "../stores/hooks/useSystemInfo";
import { loadGameAtStartup } from "../stores/loadGameAtStartup";

/** The longest the first render waits for the game's values; past it the screen shows them loading. */
export const GAME_WAIT_LIMIT_MS = 250;

const fonts = interfaceFontsLoaded();
startStartupTasks();
if (window.location.pathname === "/") void loadSystemInfo();
const game = Promise.race([
  loadGameAtStartup(),
  new Promise<void>((resolve) => setTimeout(resolve, GAME_WAIT_LIMIT_MS)),
]);

/** The first render draws the interface's faces and the game's values at once, not one after the other. */
export const firstRenderReady: Promise<unknown> = Promise.all([fonts, game]);
