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

async function fitWith(win: HostWindow) {
  vi.resetModules();
  window.__VARNHOLT_HOST__ = { currentWindow: () => win } as unknown as HostInternals;
  return (await import("./fitWindowToWorkArea")).fitWindowToWorkArea;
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

describe("fitWindowToWorkArea", () => {
  it("sizes, centres and shows the window, once per page", async () => {
    const { win, calls } = fakeWindow(async () => monitor(1.5));
    const fit = await fitWith(win);
    await fit();
    await fit();
    expect(calls).toEqual(["setSize 1232 645", "center", "show"]);
  });

  it("falls back to the default work area without monitor information", async () => {
    const { win, calls } = fakeWindow(async () => null);
    await (await fitWith(win))();
    expect(calls).toEqual(["setSize 1312 812", "center", "show"]);
  });

  it("shows the window uncentred when the monitor query fails", async () => {
    const { win, calls } = fakeWindow(() => Promise.reject("no monitor"));
    await (await fitWith(win))();
    expect(calls).toEqual(["show"]);
  });

  it("shows the window only once what it starts for the fitted size has settled, failed or not", async () => {
    for (const settle of ["resolve", "reject"] as const) {
      const { win, calls } = fakeWindow(async () => monitor(1));
      const fit = await fitWith(win);
      let finish = { resolve: () => {}, reject: () => {} };
      const ready = new Promise<void>((resolve, reject) => (finish = { resolve, reject: () => reject("x") }));
      const sizes: unknown[] = [];
      const shown = fit((size) => (sizes.push(size), ready));
      await vi.waitFor(() => expect(sizes).toEqual([{ width: 1360, height: 860 }]));
      expect(calls).toEqual(["setSize 1360 860", "center"]);
      finish[settle]();
      await shown;
      expect(calls.at(-1)).toBe("show");
    }
  });

  it("makes no window call outside the desktop shell", async () => {
    vi.resetModules();
    const { fitWindowToWorkArea } = await import("./fitWindowToWorkArea");
    await expect(fitWindowToWorkArea()).resolves.toBeUndefined();
  });
});
