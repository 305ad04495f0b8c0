import { act, render, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Cs2Installation } from "../../bridge/types";
import { EMPTY_APP_DATA, useAppDataStore } from "../appDataStore";
import { useCs2Detection } from "./useCs2Detection";
import { useSystemInfo } from "./useSystemInfo";

const bridge = vi.hoisted(() => ({
  getSystemInfo: vi.fn(),
  detectCs2: vi.fn(),
  readCurrentConfig: vi.fn(),
  startCs2Watcher: vi.fn(),
  stopCs2Watcher: vi.fn(),
}));
vi.mock("../../bridge/commandBridge", () => ({ CommandBridge: bridge }));

const events = vi.hoisted(() => ({ handlers: [] as (() => void)[], unlisten: vi.fn() }));
vi.mock("../../bridge/hostOperations", () => ({
  CONFIG_CHANGED_EVENT: "cs2://config-changed",
  listen: vi.fn(async (_event: string, handler: () => void) => {
    events.handlers.push(handler);
    return events.unlisten;
  }),
}));

const found: Cs2Installation = {
  found: true,
  install_path: "/game",
  cfg_path: "/game/cfg",
  userdata_cfg_path: "/u/cfg",
  steam_id: "1",
  steam_profiles: [{ steam_id: "2", userdata_cfg_path: "/u2/cfg", last_modified_unix: null }],
};

function SystemProbe() {
  useSystemInfo();
  return null;
}

let detection: ReturnType<typeof useCs2Detection>;
function DetectionProbe() {
  detection = useCs2Detection();
  return null;
}

beforeEach(() => {
  vi.clearAllMocks();
  events.handlers.length = 0;
  useAppDataStore.setState({ ...EMPTY_APP_DATA });
  bridge.startCs2Watcher.mockResolvedValue(null);
  bridge.stopCs2Watcher.mockResolvedValue(null);
});

describe("useSystemInfo", () => {
  it("loads once and does not retry on its own while the error is set", async () => {
    bridge.getSystemInfo.mockRejectedValue("WMI down");
    const view = render(<SystemProbe />);
    await waitFor(() => expect(useAppDataStore.getState().systemError).toBe("WMI down"));
    view.rerender(<SystemProbe />);
    render(<SystemProbe />);
    await act(async () => {});
    expect(bridge.getSystemInfo).toHaveBeenCalledTimes(1);
    expect(useAppDataStore.getState().isLoadingSystem).toBe(false);
  });
});

describe("useCs2Detection", () => {
  it("detects, reads and watches when drawn, and rereads on each change event", async () => {
    bridge.detectCs2.mockResolvedValue(found);
    bridge.readCurrentConfig.mockResolvedValue({ raw: { a: "1" } });
    const view = render(<DetectionProbe />);
    await waitFor(() => expect(useAppDataStore.getState().cs2Config).toEqual({ raw: { a: "1" } }));
    expect(bridge.startCs2Watcher).toHaveBeenCalledWith("/game/cfg", "/u/cfg");

    bridge.readCurrentConfig.mockResolvedValue({ raw: { a: "2" } });
    await act(async () => events.handlers.forEach((handler) => handler()));
    expect(useAppDataStore.getState().cs2Config).toEqual({ raw: { a: "2" } });
    expect(bridge.readCurrentConfig).toHaveBeenLastCalledWith("/game/cfg", "/u/cfg");

    view.unmount();
    expect(events.unlisten).toHaveBeenCalled();
    expect(bridge.stopCs2Watcher).toHaveBeenCalled();
  });

  it("reads nothing on a change event while the game is not found", async () => {
    useAppDataStore.setState({ cs2Detection: { ...found, found: false } });
    render(<DetectionProbe />);
    await act(async () => events.handlers.forEach((handler) => handler()));
    expect(bridge.readCurrentConfig).not.toHaveBeenCalled();
  });

  it("switches the Steam profile: reads its folder and restarts the watcher", async () => {
    useAppDataStore.setState({ cs2Detection: found });
    bridge.readCurrentConfig.mockResolvedValue({ raw: {} });
    render(<DetectionProbe />);
    await act(() => detection.selectSteamProfile(found.steam_profiles[0]));
    expect(useAppDataStore.getState().cs2Detection).toMatchObject({ steam_id: "2", userdata_cfg_path: "/u2/cfg" });
    expect(bridge.readCurrentConfig).toHaveBeenCalledWith("/game/cfg", "/u2/cfg");
    expect(bridge.stopCs2Watcher.mock.invocationCallOrder[0]).toBeLessThan(
      bridge.startCs2Watcher.mock.invocationCallOrder[0],
    );
    expect(bridge.startCs2Watcher).toHaveBeenCalledWith("/game/cfg", "/u2/cfg");
  });
});
