// The interface's script imports this module first: the game's load, the dashboard's system
// information and the first frame's faces are asked for before React and the screens are
// evaluated, so their answers come in while the rest of the script runs.
import { interfaceFontsLoaded } from "../platform/interfaceFonts";
import { startStartupTasks } from "./startupTasks";
import { loadSystemInfo } from "../stores/hooks/useSystemInfo";
import { loadGameAtStartup } from "../stores/loadGameAtStartup";

// The game's load first: its two commands, one after the other, are the longest wait. The faces
// last: asking for them holds the script a few milliseconds before the call returns.
void loadGameAtStartup();
if (window.location.pathname === "/") void loadSystemInfo();
startStartupTasks();
const fonts = interfaceFontsLoaded();

/**
 * The first render waits for the interface's faces only: the game's values come later, shown by
 * placeholders until then, so the frame answers clicks as soon as it is drawn.
 */
export const firstRenderReady: Promise<unknown> = fonts;
