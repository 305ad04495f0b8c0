import { afterEach, expect, it, vi } from "vitest";
import type { HostInternals } from "../bridge/host";

afterEach(() => {
  delete window.__VARNHOLT_HOST__;
  localStorage.clear();
});

it("reads the game at once, and the window started by the entry is shown only once the layout is in the page", async () => {
  const calls: string[] = [];
  const record = (name: string) => async (...args: unknown[]) => {
    calls.push([name, ...args].join(" "));
    return null;
  };
  const win = { currentMonitor: async () => null, setSize: record("setSize"), center: record("center"), show: record("show") };
  window.__VARNHOLT_HOST__ = {
    currentWindow: () => win,
    invoke: async (command: string) => {
      calls.push(command);
      return { found: false, steam_profiles: [] };
    },
  } as unknown as HostInternals;
  // In Russian the window waits for nothing but the layout.
  localStorage.setItem("varnholt.app.lang", "ru");
  vi.resetModules();
  const { startWindow } = await import("./windowStart");
  const { shellIsRendered, startStartupTasks } = await import("./startupTasks");

  vi.useFakeTimers();
  try {
    startWindow();
    startStartupTasks();
    startStartupTasks();
    // Every timer run and every answer in: what is left waits for the layout alone.
    await vi.runAllTimersAsync();
    expect(calls).toEqual(["detect_cs2", "setSize 1312 812", "center"]);

    shellIsRendered();
    await vi.runAllTimersAsync();
    expect(calls).toEqual(["detect_cs2", "setSize 1312 812", "center", "show"]);
  } finally {
    vi.useRealTimers();
  }
});

it("runs work the first frame does not need only a moment after the window is shown", async () => {
  let show: () => void = () => {};
  const shown = new Promise<null>((resolve) => (show = () => resolve(null)));
  const win = { currentMonitor: async () => null, setSize: async () => null, center: async () => null, show: () => shown };
  window.__VARNHOLT_HOST__ = {
    currentWindow: () => win,
    invoke: async () => ({ found: false, steam_profiles: [] }),
  } as unknown as HostInternals;
  localStorage.setItem("varnholt.app.lang", "ru");
  vi.resetModules();
  const { startWindow } = await import("./windowStart");
  const { AFTER_SHOW_DELAY_MS, afterWindowShown, shellIsRendered, startStartupTasks } = await import("./startupTasks");
  vi.useFakeTimers();
  try {
    const task = vi.fn();
    afterWindowShown(task);
    startWindow();
    startStartupTasks();
    shellIsRendered();
    await vi.advanceTimersByTimeAsync(5 * AFTER_SHOW_DELAY_MS);
    expect(task).not.toHaveBeenCalled();

    show();
    await vi.advanceTimersByTimeAsync(AFTER_SHOW_DELAY_MS - 1);
    expect(task).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(task).toHaveBeenCalledTimes(1);
  } finally {
    vi.useRealTimers();
  }
});
