import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Cs2Installation, CurrentConfig } from "../bridge/types";

const bridge = vi.hoisted(() => ({
  detectCs2: vi.fn(),
  readCurrentConfig: vi.fn(),
  startCs2Watcher: vi.fn(),
}));
vi.mock("../bridge/commandBridge", () => ({ CommandBridge: bridge }));
const toast = vi.hoisted(() => ({ warning: vi.fn() }));
vi.mock("sonner", () => ({ toast }));

const installation = (found: boolean, userdata: string | null): Cs2Installation => ({
  found,
  install_path: found ? "/game" : null,
  cfg_path: found ? "/game/cfg" : null,
  userdata_cfg_path: userdata,
  steam_id: userdata ? "42" : null,
  steam_profiles: [],
});

const config = {
  crosshair: { style: "2", size: "4" },
  binds: { q: "lastinv" },
  raw: { sensitivity: "1.3" },
} as unknown as CurrentConfig;

async function freshPage() {
  vi.resetModules();
  return {
    loadGameAtStartup: (await import("./loadGameAtStartup")).loadGameAtStartup,
    appData: (await import("../stores/appDataStore")).useAppDataStore,
    binds: (await import("../stores/bindsStore")).useBindsStore,
    crosshair: (await import("../stores/crosshairStore")).useCrosshairStore,
  };
}

beforeEach(() => {
  localStorage.clear();
  vi.clearAllMocks();
  bridge.startCs2Watcher.mockResolvedValue(null);
  bridge.readCurrentConfig.mockResolvedValue(config);
});

describe("loadGameAtStartup", () => {
  it("loads the game's crosshair and binds into the stores and starts the watcher, once per page", async () => {
    bridge.detectCs2.mockResolvedValue(installation(true, "/steam/42/cfg"));
    const page = await freshPage();
    await page.loadGameAtStartup();
    await page.loadGameAtStartup();
    expect(bridge.detectCs2).toHaveBeenCalledTimes(1);
    expect(bridge.detectCs2).toHaveBeenCalledWith(null);
    expect(bridge.readCurrentConfig).toHaveBeenCalledWith("/game/cfg", "/steam/42/cfg");
    expect(bridge.startCs2Watcher).toHaveBeenCalledWith("/game/cfg", "/steam/42/cfg");
    expect(page.binds.getState().binds).toEqual({ Q: "lastinv" });
    expect(page.crosshair.getState().params).toMatchObject({ style: 2, size: 4 });
    expect(page.appData.getState()).toMatchObject({ cs2Config: config, isLoadingCs2: false, cs2Error: null });
  });

  it("ends loading with the game's values, while the watcher is still starting", async () => {
    bridge.detectCs2.mockResolvedValue(installation(true, "/steam/42/cfg"));
    bridge.startCs2Watcher.mockReturnValue(new Promise(() => {}));
    const page = await freshPage();
    await page.loadGameAtStartup();
    expect(bridge.startCs2Watcher).toHaveBeenCalledWith("/game/cfg", "/steam/42/cfg");
    expect(page.appData.getState()).toMatchObject({ cs2Config: config, isLoadingCs2: false });
  });

  it("reads without a profile folder and starts no watcher", async () => {
    bridge.detectCs2.mockResolvedValue(installation(true, null));
    const page = await freshPage();
    await page.loadGameAtStartup();
    expect(bridge.readCurrentConfig).toHaveBeenCalledWith("/game/cfg", null);
    expect(bridge.startCs2Watcher).not.toHaveBeenCalled();
  });

  it("keeps the stored values when the game is not found", async () => {
    localStorage.setItem("binds-storage", JSON.stringify({ state: { binds: { F: "+use" } }, version: 0 }));
    bridge.detectCs2.mockResolvedValue(installation(false, null));
    const page = await freshPage();
    await page.loadGameAtStartup();
    expect(bridge.readCurrentConfig).not.toHaveBeenCalled();
    expect(bridge.startCs2Watcher).not.toHaveBeenCalled();
    expect(page.binds.getState().binds).toEqual({ F: "+use" });
    expect(page.appData.getState().cs2Detection?.found).toBe(false);
  });

  it("keeps a failure's text and does not try again; a failed watcher start is told", async () => {
    bridge.detectCs2.mockResolvedValue(installation(true, "/u"));
    bridge.readCurrentConfig.mockRejectedValue("Read failed");
    const page = await freshPage();
    await page.loadGameAtStartup();
    expect(page.appData.getState()).toMatchObject({ cs2Error: "Read failed", isLoadingCs2: false });
    await page.loadGameAtStartup();
    expect(bridge.detectCs2).toHaveBeenCalledTimes(1);

    bridge.readCurrentConfig.mockResolvedValue(config);
    bridge.startCs2Watcher.mockRejectedValue("Watch failed");
    const next = await freshPage();
    await next.loadGameAtStartup();
    expect(next.appData.getState().cs2Error).toBeNull();
    await vi.waitFor(() =>
      expect(toast.warning).toHaveBeenCalledWith("Изменения файлов CS2 не отслеживаются", { description: "Watch failed" }),
    );
  });

  it("shares one load between callers while it runs, and skips a game already known", async () => {
    bridge.detectCs2.mockResolvedValue(installation(true, "/u"));
    const page = await freshPage();
    await Promise.all([page.loadGameAtStartup(), page.loadGameAtStartup()]);
    expect(bridge.detectCs2).toHaveBeenCalledTimes(1);
    expect(bridge.readCurrentConfig).toHaveBeenCalledTimes(1);

    const next = await freshPage();
    next.appData.getState().setCs2Detection(installation(true, "/chosen"));
    await next.loadGameAtStartup();
    expect(bridge.detectCs2).toHaveBeenCalledTimes(1);
  });
});
