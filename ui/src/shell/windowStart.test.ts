import { afterEach, expect, it, vi } from "vitest";
import type { HostInternals } from "../bridge/host";
import { STORED_FRAME_KEY } from "../firstFrame/storedFrame";
import { APP_VERSION } from "../update/version";

afterEach(() => {
  delete window.__VARNHOLT_HOST__;
  localStorage.clear();
  document.body.innerHTML = "";
  document.documentElement.className = "";
});

// A page in English and the light theme, its root empty, in a host window on a monitor whose work
// area fits 1360 x 860.
async function startPage(storedFor: { width: number; language: string; theme: string } | null) {
  document.body.innerHTML = '<div id="root"></div>';
  localStorage.setItem("varnholt.app.lang", "en");
  localStorage.setItem("theme-storage", JSON.stringify({ state: { theme: "light" }, version: 0 }));
  if (storedFor)
    localStorage.setItem(
      STORED_FRAME_KEY,
      JSON.stringify({
        ...storedFor,
        height: 860,
        version: APP_VERSION,
        markup: '<main><h1>Overview</h1><img src="/brand/logo.png"></main>',
      }),
    );
  const calls: string[] = [];
  const record = (name: string) => async (...args: unknown[]) => (calls.push([name, ...args].join(" ")), null);
  const monitor = { scaleFactor: 1, workArea: { position: { x: 0, y: 0 }, size: { width: 1920, height: 1040 } } };
  // The root as it was when the window was asked to show.
  const atShow = { markup: "" };
  const show = (...args: unknown[]) => ((atShow.markup = document.getElementById("root")!.innerHTML), record("show")(...args));
  const win = { currentMonitor: async () => monitor, setSize: record("setSize"), center: record("center"), show };
  window.__VARNHOLT_HOST__ = { currentWindow: () => win } as unknown as HostInternals;
  vi.stubGlobal("Image", class { src = ""; decode = async () => {}; });
  vi.resetModules();
  const start = await import("./windowStart");
  start.startWindow();
  return { start, calls, atShow, root: document.getElementById("root")! };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 20));

it("shows the window from a frame stored for its size, language and theme, before the interface is drawn", async () => {
  const { start, calls, atShow, root } = await startPage({ width: 1360, language: "en", theme: "light" });
  await vi.waitFor(() => expect(calls).toContain("show"));
  expect(calls).toEqual(["setSize 1360 860", "center", "show"]);
  expect(await start.shownFromStoredFrame).toBe(true);
  // The frame goes in with the request to show: the page's background is read before it is styled.
  expect(atShow.markup).toBe("");
  expect(root.querySelector("h1")?.textContent).toBe("Overview");
  expect(document.documentElement.classList.contains("light")).toBe(true);
  // Nothing in the stored frame answers a click until the interface has drawn over it.
  expect(root.hasAttribute("inert")).toBe(true);
  start.interfaceIsDrawn();
  expect(root.hasAttribute("inert")).toBe(false);
  // The interface's script loads once the frame has been drawn (here: after the wait limit, as
  // jsdom draws no frames), never before the window was shown.
  await start.interfaceMayLoad;
});

it("waits for the interface's own first frame without a frame stored for this window", async () => {
  const fitting = { width: 1360, language: "en", theme: "light" };
  for (const stored of [null, { ...fitting, width: 1232 }, { ...fitting, language: "ru" }, { ...fitting, theme: "dark" }]) {
    const { start, calls, root } = await startPage(stored);
    await settle();
    expect(calls).toEqual(["setSize 1360 860", "center"]);
    expect(await start.shownFromStoredFrame).toBe(false);
    expect(root.firstChild).toBeNull();
    // The interface's script draws the first frame here, so it loads at once.
    await start.interfaceMayLoad;
    start.interfaceIsDrawn();
    await vi.waitFor(() => expect(calls.at(-1)).toBe("show"));
  }
});
