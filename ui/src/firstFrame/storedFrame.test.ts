import { afterEach, describe, expect, it, vi } from "vitest";
import { APP_VERSION } from "../update/version";
import { STORED_FRAME_KEY, storeFrame, storedFrameFor } from "./storedFrame";

const context = { language: "en", theme: "light", width: 1360, height: 860 };

function dashboard(markup: string): HTMLElement {
  const root = document.createElement("div");
  root.innerHTML = markup;
  return root;
}

afterEach(() => localStorage.clear());

describe("the stored first frame", () => {
  it("keeps the root's markup, each canvas with its picture as background, for the context it was drawn in", () => {
    vi.spyOn(HTMLCanvasElement.prototype, "toDataURL").mockReturnValue("data:image/png;base64,AAAA");
    const root = dashboard('<canvas width="4" height="2"></canvas><main><h1>Overview &amp; more</h1></main>');
    storeFrame(root, context);

    const copy = dashboard(storedFrameFor(context) ?? "");
    expect(copy.querySelector("h1")?.textContent).toBe("Overview & more");
    expect(copy.querySelector("canvas")?.style.backgroundImage).toContain("data:image/png;base64,AAAA");
    // The page's own canvas is left as it was.
    expect(root.querySelector("canvas")?.style.backgroundImage).toBe("");

    for (const other of [{ language: "ru" }, { theme: "dark" }, { width: 1232 }, { height: 645 }])
      expect(storedFrameFor({ ...context, ...other })).toBeNull();
  });

  it("keeps nothing while a toast or an update shows, and nothing of another version or of a broken entry", () => {
    for (const passing of ['<li data-sonner-toast=""></li>', '<div data-not-in-first-frame=""></div>'])
      storeFrame(dashboard(`<main></main>${passing}`), context);
    expect(localStorage.getItem(STORED_FRAME_KEY)).toBeNull();

    const entry = { ...context, markup: "<main></main>" };
    localStorage.setItem(STORED_FRAME_KEY, JSON.stringify({ ...entry, version: "0.0.1" }));
    expect(storedFrameFor(context)).toBeNull();
    localStorage.setItem(STORED_FRAME_KEY, "{not json");
    expect(storedFrameFor(context)).toBeNull();
    localStorage.setItem(STORED_FRAME_KEY, JSON.stringify({ ...entry, version: APP_VERSION }));
    expect(storedFrameFor(context)).toBe("<main></main>");
  });
});
