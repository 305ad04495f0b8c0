// The fake host in a test's browser context: commands go to a handler in the test (a thrown
// value becomes the command's error text), the window calls do nothing.
import { settled } from "../../fake-host/answers.mjs";
import { installPageHost } from "../../fake-host/pageHost.mjs";

export {
  answering,
  everySample,
  gameAnswers,
  hardwareAnswers,
  monitorAnswers,
  optimizerAnswers,
  proAnswers,
  sessionAnswers,
} from "../../fake-host/answers.mjs";

const GAME = {
  found: true,
  install_path: "/games/cs2",
  cfg_path: "/games/cs2/game/csgo/cfg",
  userdata_cfg_path: "/steam/userdata/42/730/local/cfg",
  steam_id: "42",
  steam_profiles: [],
};
const NO_TEXTS = (keys) => Object.fromEntries(keys.map((key) => [key, null]));
const CONFIG = {
  crosshair: NO_TEXTS(["style", "size", "gap", "thickness", "dot", "color", "alpha", "outline", "outline_thickness", "t_style", "use_alpha", "share_code"]),
  binds: {},
  video: {},
  hud: {},
  raw: {},
};

/** Answers the game's commands with a found game and an empty configuration, everything else with null. */
export function gameCommands(command) {
  if (command === "detect_cs2") return GAME;
  if (command === "read_current_config") return CONFIG;
  return null;
}

/** Installs the fake host in every page of the context before the page's scripts run. */
export async function installFakeHost(context, handler) {
  await context.exposeFunction("__fakeHostInvoke", settled(handler));
  await context.addInitScript(installPageHost, "__fakeHostInvoke");
}
