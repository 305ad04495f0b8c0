import { afterEach, expect, it, vi } from "vitest";
import type { HostInternals } from "../bridge/host";

afterEach(() => {
  delete window.__VARNHOLT_HOST__;
  localStorage.clear();
  document.body.innerHTML = "";
});

// A page in a host window on a monitor whose work area fits 1360 x 860.
async function startPage() {
  document.body.innerHTML = '<div id="root"></div>';
  const calls: string[] = [];
  const record = (name: string) => async (...args: unknown[]) => (calls.push([name, ...args].join(" ")), null);
  const monitor = { scaleFactor: 1, workArea: { position: { x: 0, y: 0 }, size: { width: 1920, height: 1040 } } };
  const win = { currentMonitor: async () => monitor, setSize: record("setSize"), center: record("center"), show: record("show") };
  window.__VARNHOLT_HOST__ = { currentWindow: () => win } as unknown as HostInternals;
  vi.resetModules();
  const start = await import("./windowStart");
  start.startWindow();
  return { start, calls };
}

it("fits the window at once and shows it only once the interface has drawn its first frame", async () => {
  const { start, calls } = await startPage();
  await vi.waitFor(() => expect(calls).toEqual(["setSize 1360 860", "center"]));
  let shown = false;
  void start.windowShown.then(() => (shown = true));
  // The fitting is done; nothing but the interface's frame holds the window back now.
  await vi.waitFor(() => expect(calls).toHaveLength(2));
  expect(shown).toBe(false);
  start.interfaceIsDrawn();
  await start.windowShown;
  expect(calls).toEqual(["setSize 1360 860", "center", "show"]);
});

it("drops the copy of the last dashboard that earlier versions kept", async () => {
  localStorage.setItem("varnholt.firstFrame", JSON.stringify({ markup: "<main>old</main>" }));
  localStorage.setItem("theme-storage", JSON.stringify({ state: { theme: "light" }, version: 0 }));
  await startPage();
  expect(localStorage.getItem("varnholt.firstFrame")).toBeNull();
  expect(localStorage.getItem("theme-storage")).not.toBeNull();
});
