import { afterEach, describe, expect, it, vi } from "vitest";
import { FONT_WAIT_LIMIT_MS, interfaceFontsLoaded, styleSheetsIn } from "./interfaceFonts";

/** A font set whose every load answers as given. */
const fontSet = (load: (face: string) => Promise<FontFace[]>) => ({ load: vi.fn(load) }) as unknown as FontFaceSet;

const settledWithin = async (promise: Promise<void>, ms: number) => {
  let done = false;
  void promise.then(() => (done = true));
  await vi.advanceTimersByTimeAsync(ms);
  return done;
};

describe("interfaceFontsLoaded", () => {
  afterEach(() => vi.useRealTimers());

  it("waits for the sans faces of both weights", async () => {
    vi.useFakeTimers();
    let loadAll: () => void = () => {};
    const ready = new Promise<FontFace[]>((resolve) => (loadAll = () => resolve([])));
    const fonts = fontSet(() => ready);
    const waiting = interfaceFontsLoaded(fonts);
    expect(await settledWithin(waiting, 0)).toBe(false);
    loadAll();
    expect(await settledWithin(waiting, 0)).toBe(true);
    expect(vi.mocked(fonts.load).mock.calls.map(([face]) => face)).toEqual([
      '400 1em "Varnholt Sans"',
      '700 1em "Varnholt Sans"',
    ]);
  });

  it.each([
    ["a face fails to load", () => Promise.reject(new Error("network")), 0],
    ["loading never ends: the wait limit", () => new Promise<FontFace[]>(() => {}), FONT_WAIT_LIMIT_MS],
  ])("never holds the first render back for good: %s", async (_, load, after) => {
    vi.useFakeTimers();
    const waiting = interfaceFontsLoaded(fontSet(load));
    if (after > 0) expect(await settledWithin(waiting, after - 1)).toBe(false);
    expect(await settledWithin(waiting, 1)).toBe(true);
  });

  it("asks for the faces only once the page's style sheets are in", async () => {
    let sheetsIn: () => void = () => {};
    const sheets = new Promise<void>((resolve) => (sheetsIn = resolve));
    const fonts = fontSet(async () => []);
    const waiting = interfaceFontsLoaded(fonts, () => sheets);
    await Promise.resolve();
    expect(fonts.load).not.toHaveBeenCalled();
    sheetsIn();
    await waiting;
    expect(fonts.load).toHaveBeenCalledTimes(2);
  });

  it("resolves at once where the page has no font set", async () => {
    await expect(interfaceFontsLoaded(undefined)).resolves.toBeUndefined();
  });
});

describe("styleSheetsIn", () => {
  it("waits for each style sheet link not yet in, whether it loads or fails", async () => {
    const page = document.createElement("div");
    page.innerHTML = '<link rel="stylesheet" href="/a.css"><link rel="stylesheet" href="/b.css"><link rel="icon" href="/i.png">';
    const [a, b] = page.querySelectorAll("link");
    let done = false;
    void styleSheetsIn(page).then(() => (done = true));
    a.dispatchEvent(new Event("load"));
    await Promise.resolve();
    expect(done).toBe(false);
    b.dispatchEvent(new Event("error"));
    await vi.waitFor(() => expect(done).toBe(true));
  });

  it("resolves at once when there is nothing to wait for", async () => {
    await expect(styleSheetsIn(document.createElement("div"))).resolves.toBeUndefined();
  });
});
