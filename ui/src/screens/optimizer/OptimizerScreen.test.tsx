import { act, cleanup, configure, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { OptimizationStatus, OptimizerBackupSummary, TweakResult } from "../../bridge/types";
import { ACTIVE_LABEL, DONE_LABEL, EMULATED_SUCCESS_NOTE } from "./emulatedTweaks";
import { OPTIMIZER_TWEAKS } from "./optimizerTweaks";
import { OptimizerScreen } from "./OptimizerScreen";
import { STATUS_RELOAD_DELAY_MS } from "./useOptimizer";

const bridge = vi.hoisted(() => ({
  getOptimizationStatus: vi.fn(),
  getLastOptimizerBackup: vi.fn(),
  restoreLastOptimizerBackup: vi.fn(),
  applyAllOptimizations: vi.fn(),
  clearShaderCache: vi.fn(),
  disableHags: vi.fn(),
  disableGameBar: vi.fn(),
}));
vi.mock("../../bridge/commandBridge", () => ({ CommandBridge: bridge }));

// The suite shares the machine with the rest of the build's tests.
configure({ asyncUtilTimeout: 10_000 });

const fresh = Object.fromEntries(
  OPTIMIZER_TWEAKS.map(({ key }) => [key, key === "hardware_accelerated_gpu_scheduling"]),
) as unknown as OptimizationStatus;
const backup = (label: string, created_at_unix = 1_700_000_000): OptimizerBackupSummary => ({
  filename: `${label}.json`,
  path: `/data/optimizer-backups/${label}.json`,
  label,
  created_at_unix,
});
const result = (name: string, success: boolean, message: string): TweakResult => ({ name, success, message });

const card = (label: string) => screen.getByRole("article", { name: label });
const button = (scope: HTMLElement, name: string) => within(scope).getByRole("button", { name }) as HTMLButtonElement;

async function shown() {
  render(<OptimizerScreen />);
  await screen.findByRole("article", { name: "Отключить HAGS" });
}

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

beforeEach(() => {
  vi.clearAllMocks();
  vi.useFakeTimers({ shouldAdvanceTime: true });
  bridge.getOptimizationStatus.mockResolvedValue(fresh);
  bridge.getLastOptimizerBackup.mockResolvedValue(null);
});

describe("one tweak card", () => {
  it("shows the result, reloads the backup after a success and the status 600 ms later", async () => {
    await shown();
    bridge.getLastOptimizerBackup.mockResolvedValue(backup("Disable HAGS"));
    bridge.disableHags.mockResolvedValue(result("Disable HAGS", true, "HwSchMode set to 1"));
    fireEvent.click(button(card("Отключить HAGS"), "Применить"));
    await within(card("Отключить HAGS")).findByText("HwSchMode set to 1");
    // On this platform a success says that only the emulated registry changed.
    expect(within(card("Отключить HAGS")).getByText(EMULATED_SUCCESS_NOTE!)).toBeTruthy();
    await screen.findByText(/^Disable HAGS · /);
    expect(bridge.getOptimizationStatus).toHaveBeenCalledTimes(1);

    bridge.getOptimizationStatus.mockResolvedValue({ ...fresh, hardware_accelerated_gpu_scheduling: false });
    await act(() => vi.advanceTimersByTimeAsync(STATUS_RELOAD_DELAY_MS));
    expect(bridge.getOptimizationStatus).toHaveBeenCalledTimes(2);
    const hags = card("Отключить HAGS");
    await within(hags).findByText(ACTIVE_LABEL);
    expect(button(hags, DONE_LABEL).disabled).toBe(true);
    expect(screen.getByText("1 / 14")).toBeTruthy();
  });

  it("shows a failed change in red without a backup reload, and keeps it when the command then fails outright", async () => {
    await shown();
    bridge.disableGameBar.mockResolvedValueOnce(result("Disable Game Bar", false, "Access is denied."));
    const gameBar = card("Отключить Xbox Game Bar / GameDVR");
    fireEvent.click(button(gameBar, "Применить"));
    const line = await within(gameBar).findByText("Access is denied.");
    expect(line.closest("[data-success]")?.getAttribute("data-success")).toBe("false");
    expect(bridge.getLastOptimizerBackup).toHaveBeenCalledTimes(1);

    bridge.disableGameBar.mockRejectedValueOnce("Cannot find app data dir: HOME is not set");
    fireEvent.click(button(gameBar, "Применить"));
    await waitFor(() => expect(button(gameBar, "Применить").disabled).toBe(false));
    await act(() => vi.advanceTimersByTimeAsync(STATUS_RELOAD_DELAY_MS * 2));
    expect(within(gameBar).getByText("Access is denied.")).toBeTruthy();
    expect(bridge.getOptimizationStatus).toHaveBeenCalledTimes(2);
  });
});

it("a failed status report leaves no card in effect", async () => {
  bridge.getOptimizationStatus.mockRejectedValue("boom");
  await shown();
  expect(screen.getByText("0 / 14")).toBeTruthy();
  expect(screen.queryByText(ACTIVE_LABEL)).toBeNull();
});

it("mass apply waits for the confirmation and unticks it after a run", async () => {
  bridge.applyAllOptimizations.mockResolvedValue([
    result("High Performance Power Plan", true, "Activated"),
    result("Disable Game Bar", false, "Access is denied."),
  ]);
  await shown();
  fireEvent.click(screen.getByRole("button", { name: /Advanced: массовое применение/ }));
  const apply = screen.getByRole("button", { name: "Advanced: применить всё" }) as HTMLButtonElement;
  const confirm = screen.getByRole("checkbox") as HTMLInputElement;
  expect(apply.disabled).toBe(true);
  fireEvent.click(confirm);
  expect(apply.disabled).toBe(false);
  fireEvent.click(apply);
  const heading = await screen.findByText("Результат применения");
  const lines = [...heading.parentElement!.querySelectorAll("[data-success]")];
  expect(lines.map((line) => [line.textContent, line.getAttribute("data-success")])).toEqual([
    ["High Performance Power Plan: Activated" + EMULATED_SUCCESS_NOTE, "true"],
    ["Disable Game Bar: Access is denied.", "false"],
  ]);
  expect(confirm.checked).toBe(false);
  expect(apply.disabled).toBe(true);
  expect(bridge.getLastOptimizerBackup).toHaveBeenCalledTimes(2);
  await act(() => vi.advanceTimersByTimeAsync(STATUS_RELOAD_DELAY_MS));
  expect(bridge.getOptimizationStatus).toHaveBeenCalledTimes(2);
});

it("rolls back the newest backup and then offers the next older one, or none", async () => {
  bridge.getLastOptimizerBackup.mockResolvedValueOnce(backup("Disable MPO")).mockResolvedValueOnce(null);
  bridge.restoreLastOptimizerBackup.mockResolvedValue(result("Optimizer Rollback", true, "Restored 1 entries"));
  await shown();
  const panel = screen.getByRole("region", { name: "Откат последнего системного твика" });
  await within(panel).findByText(/^Disable MPO · /);
  fireEvent.click(button(panel, "Откатить последнее"));
  await within(panel).findByText("Restored 1 entries");
  await within(panel).findByText("Нет сохранённых snapshot для отката");
  expect(button(panel, "Откатить последнее").disabled).toBe(true);
});

it("a rollback clears the result of the card whose change it undid and keeps the others", async () => {
  await shown();
  bridge.getLastOptimizerBackup.mockResolvedValue(backup("Disable Game Bar"));
  bridge.disableGameBar.mockResolvedValue(result("Disable Game Bar", true, "AllowGameDVR set to 0"));
  fireEvent.click(button(card("Отключить Xbox Game Bar / GameDVR"), "Применить"));
  await within(card("Отключить Xbox Game Bar / GameDVR")).findByText("AllowGameDVR set to 0");
  // The newest file's label is not the card's answer (a fallback name): the card is still known as its owner.
  bridge.getLastOptimizerBackup.mockResolvedValue(backup("Disable HAGS (fallback)", 1_700_000_100));
  bridge.disableHags.mockResolvedValue(result("Disable HAGS", true, "HwSchMode set to 1"));
  fireEvent.click(button(card("Отключить HAGS"), "Применить"));
  await within(card("Отключить HAGS")).findByText("HwSchMode set to 1");
  await screen.findByText(/^Disable HAGS \(fallback\) · /);

  bridge.getLastOptimizerBackup.mockResolvedValue(backup("Disable Game Bar"));
  bridge.restoreLastOptimizerBackup.mockResolvedValue(
    result("Optimizer Rollback", true, "Restored previous state for Disable HAGS (fallback)"),
  );
  const panel = screen.getByRole("region", { name: "Откат последнего системного твика" });
  fireEvent.click(button(panel, "Откатить последнее"));
  await within(panel).findByText("Restored previous state for Disable HAGS (fallback)");
  expect(within(card("Отключить HAGS")).queryByText("HwSchMode set to 1")).toBeNull();
  expect(within(card("Отключить Xbox Game Bar / GameDVR")).getByText("AllowGameDVR set to 0")).toBeTruthy();

  // The next rollback undoes the other card, known by its label.
  bridge.getLastOptimizerBackup.mockResolvedValue(null);
  bridge.restoreLastOptimizerBackup.mockResolvedValue(
    result("Optimizer Rollback", true, "Restored previous state for Disable Game Bar"),
  );
  fireEvent.click(button(panel, "Откатить последнее"));
  await within(panel).findByText("Restored previous state for Disable Game Bar");
  expect(within(card("Отключить Xbox Game Bar / GameDVR")).queryByText("AllowGameDVR set to 0")).toBeNull();
});
