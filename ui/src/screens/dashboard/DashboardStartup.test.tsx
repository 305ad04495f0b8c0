import { act, render, screen, within } from "@testing-library/react";
import { expect, it, vi } from "vitest";
import { sampleConfig, sampleInstallation } from "../../../fake-host/samples/game.mjs";
import { sampleSystemInfo } from "../../../fake-host/samples/hardware.mjs";
import { computeMouseFeel } from "../../mouse/computeMouseFeel";
import { useGameSettingsStore } from "../../stores/gameSettingsStore";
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

it("detects and reads the game once at start, shows no setting of the last start as live and never turns shown values back into a skeleton", async () => {
  bridge.checkSteamCloudSync.mockImplementation(() => later(false));
  bridge.getSystemInfo.mockImplementation(() => later(sampleSystemInfo()));
  bridge.detectCs2.mockImplementation(() => later(sampleInstallation()));
  bridge.readCurrentConfig.mockImplementation(() => later({ ...sampleConfig(), raw: { sensitivity: "1.3" } }));
  bridge.startCs2Watcher.mockImplementation(() => later(null));

  // The last start's sensitivity, which the game's replaces.
  useGameSettingsStore.setState((s) => ({ mouse: { ...s.mouse, sensitivity: 2 } }));
  // The card's states and the mouse turns shown, in the order they were on screen.
  const states: string[] = [];
  const turns = new Set<string>();
  const note = () => {
    const card = screen.queryByRole("region", { name: "CS2" });
    const state = !card ? "none" : card.querySelector("[data-skeleton]") ? "skeleton" : "content";
    if (states.at(-1) !== state) states.push(state);
    for (const turn of document.body.textContent?.match(/[\d.]+ см \/ 360°/g) ?? []) turns.add(turn);
  };
  const observer = new MutationObserver(note);
  observer.observe(document.body, { childList: true, subtree: true, characterData: true });

  // The shell starts its load before the first render, as at a real start.
  const startup = loadGameAtStartup();
  render(<DashboardScreen />);
  // Once the load is done and every answer asked for so far is in, with what they set rendered,
  // a second look would have been asked for.
  const answers = () => Object.values(bridge).flatMap((command) => command.mock.results.map((result) => result.value));
  await act(async () => {
    await startup;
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
  expect([...turns]).toEqual([`${computeMouseFeel({ ...useGameSettingsStore.getState().mouse }).cm360.toFixed(1)} см / 360°`]);
  expect(useGameSettingsStore.getState().mouse.sensitivity).toBe(1.3);
  const card = screen.getByRole("region", { name: "CS2" });
  expect(within(card).getByText("прочитаны")).toBeTruthy();
});
