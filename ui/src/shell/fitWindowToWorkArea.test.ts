import { afterEach, describe, expect, it, vi } from "vitest";
import type { HostInternals, HostWindow, Monitor } from "../bridge/host";

function fakeWindow(monitor: () => Promise<Monitor | null>) {
  const calls: string[] = [];
  const record = (name: string) =>
    vi.fn(async (...args: unknown[]) => {
      calls.push([name, ...args].join(" "));
      return null;
    });
  const win: HostWindow = {
    currentMonitor: monitor,
    setSize: record("setSize"),
    center: record("center"),
    show: record("show"),
    minimize: record("minimize"),
    close: record("close"),
  };
  return { win, calls };
}

async function loadWith(win: HostWindow) {
  vi.resetModules();
  window.__VARNHOLT_HOST__ = { currentWindow: () => win } as unknown as HostInternals;
  return import("./fitWindowToWorkArea");
}

async function fitAndShow(win: HostWindow) {
  const { fitWindowToWorkArea, showMainWindow } = await loadWith(win);
  void fitWindowToWorkArea();
  await showMainWindow();
}

const monitor = (scaleFactor: number): Monitor => ({
  name: "eDP-1",
  scaleFactor,
  position: { x: 0, y: 0 },
  size: { width: 1920, height: 1080 },
  workArea: { position: { x: 0, y: 0 }, size: { width: 1920, height: 1040 } },
});

afterEach(() => {
  delete window.__VARNHOLT_HOST__;
});

describe("fitWindowToWorkArea and showMainWindow", () => {
  it("sizes, centres and shows the window, once per page", async () => {
    const { win, calls } = fakeWindow(async () => monitor(1.5));
    const { fitWindowToWorkArea, showMainWindow } = await loadWith(win);
    await Promise.all([fitWindowToWorkArea(), fitWindowToWorkArea()]);
    await showMainWindow();
    await showMainWindow();
    expect(calls).toEqual(["setSize 1232 645", "center", "show"]);
  });

  it.each([
    ["without monitor information, at the default work area", async () => null, ["setSize 1312 812", "center", "show"]],
    ["uncentred when the monitor query fails", () => Promise.reject("no monitor"), ["show"]],
  ])("shows the window %s", async (_, query, expected) => {
    const { win, calls } = fakeWindow(query as () => Promise<Monitor | null>);
    await fitAndShow(win);
    expect(calls).toEqual(expected);
  });

  it("fits the window even when only the show is asked for", async () => {
    const { win, calls } = fakeWindow(async () => monitor(1));
    await (await loadWith(win)).showMainWindow();
    expect(calls).toEqual(["setSize 1360 860", "center", "show"]);
  });

  it("shows the window only once what it waits for has settled, failed or not", async () => {
    for (const settle of ["resolve", "reject"] as const) {
      const { win, calls } = fakeWindow(async () => monitor(1));
      const { showMainWindow } = await loadWith(win);
      let finish: Record<typeof settle, () => void> = { resolve: () => {}, reject: () => {} };
      const ready = new Promise<void>((resolve, reject) => (finish = { resolve, reject: () => reject("x") }));
      const shown = showMainWindow(ready);
      await new Promise((r) => setTimeout(r, 0));
      expect(calls).toEqual(["setSize 1360 860", "center"]);
      finish[settle]();
      await shown;
      expect(calls.at(-1)).toBe("show");
    }
  });

  it("makes no window call outside the desktop shell", async () => {
    vi.resetModules();
    const { fitWindowToWorkArea, showMainWindow } = await import("./fitWindowToWorkArea");
    await expect(fitWindowToWorkArea()).resolves.toBeUndefined();
    await expect(showMainWindow()).resolves.toBeUndefined();
  });
});
