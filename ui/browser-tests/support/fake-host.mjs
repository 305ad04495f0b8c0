// A stand-in for the desktop host's page global: commands go to a handler in the
// test (a thrown value becomes the command's error text), the window calls do nothing.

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
  await context.exposeFunction("__fakeHostInvoke", async (command, args) => {
    try {
      return { ok: true, value: (await handler(command, args ?? {})) ?? null };
    } catch (error) {
      return { ok: false, error: error instanceof Error ? error.message : String(error) };
    }
  });
  await context.addInitScript(() => {
    const idle = async () => null;
    const win = {
      currentMonitor: idle,
      setSize: idle,
      center: idle,
      show: idle,
      minimize: idle,
      close: idle,
      toggleMaximize: idle,
      startDragging: idle,
      innerSize: async () => ({ width: 1360, height: 860 }),
      outerPosition: async () => ({ x: 0, y: 0 }),
    };
    window.__VARNHOLT_HOST__ = Object.freeze({
      async invoke(command, args) {
        const answer = await window.__fakeHostInvoke(command, args);
        if (!answer.ok) throw answer.error;
        return answer.value;
      },
      listen: async () => async () => {},
      currentWindow: () => win,
      openDialog: idle,
      openExternal: idle,
    });
  });
}
