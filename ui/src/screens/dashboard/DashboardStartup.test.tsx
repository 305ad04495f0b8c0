import { act, render, screen, within } from "@testing-library/react";
import { expect, it, vi } from "vitest";
import { sampleConfig, sampleInstallation } from "../../../fake-host/samples/game.mjs";
import { sampleSystemInfo } from "../../../fake-host/samples/hardware.mjs";
import { loadGameAtStartup } from "../../stores/loadGameAtStartup";
import { DashboardScreen } from "./DashboardScreen";

// Every answer takes a while, as the real back end's do.
const later = <T,>(value: T) => new Promise<T>((resolve) => setTimeout(() => resolve(value), 30));
const bridge = vi.hoisted(() => ({
  checkSteamCloudSync: vi.fn(),
  getSystemInfo: vi.fn(),
  detectCs2: vi.fn(),
  readCurrentConfig: vi.fn(),
  startCs2Watcher: vi.fn(),
  stopCs2Watcher: vi.fn(),
}));
vi.mock("../../bridge/commandBridge", () => ({ CommandBridge: bridge }));
vi.mock("../../bridge/hostOperations", () => ({ CONFIG_CHANGED_EVENT: "cs2://config-changed", listen: async () => () => {} }));
vi.stubGlobal(
  "ResizeObserver",
  class {
    observe() {}
    disconnect() {}
  },
);

it("detects and reads the game once at start and never turns shown values back into a skeleton", async () => {
  bridge.checkSteamCloudSync.mockImplementation(() => later(false));
  bridge.getSystemInfo.mockImplementation(() => later(sampleSystemInfo()));
  bridge.detectCs2.mockImplementation(() => later(sampleInstallation()));
  bridge.readCurrentConfig.mockImplementation(() => later({ ...sampleConfig(), raw: { sensitivity: "1.3" } }));
  bridge.startCs2Watcher.mockImplementation(() => later(null));

  // The card's states in the order they were on screen.
  const states: string[] = [];
  const note = () => {
    const card = screen.queryByRole("region", { name: "CS2" });
    const state = !card ? "none" : card.querySelector("[data-skeleton]") ? "skeleton" : "content";
    if (states.at(-1) !== state) states.push(state);
  };
  const observer = new MutationObserver(note);
  observer.observe(document.body, { childList: true, subtree: true, characterData: true });

  // The shell starts its load beside the screen's own, as at a real start.
  render(<DashboardScreen />);
  // Once the load is done and every answer asked for so far is in, with what they set rendered,
  // a second look would have been asked for.
  const answers = () => Object.values(bridge).flatMap((command) => command.mock.results.map((result) => result.value));
  await act(async () => {
    await loadGameAtStartup();
    await Promise.allSettled(answers());
  });
  // The watcher's answer too, asked for once the values were in.
  await act(() => Promise.allSettled(answers()));
  observer.disconnect();
  note();

  expect(bridge.detectCs2).toHaveBeenCalledTimes(1);
  expect(bridge.readCurrentConfig).toHaveBeenCalledTimes(1);
  expect(bridge.startCs2Watcher).toHaveBeenCalledTimes(1);
  expect(states).toEqual(["skeleton", "content"]);
  const card = screen.getByRole("region", { name: "CS2" });
  expect(within(card).getByText("прочитаны")).toBeTruthy();
});
