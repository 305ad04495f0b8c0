import { afterEach, describe, expect, it, vi } from "vitest";
import { FONT_WAIT_LIMIT_MS, interfaceFontsLoaded } from "./interfaceFonts";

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

  it("resolves at once where the page has no font set", async () => {
    await expect(interfaceFontsLoaded(undefined)).resolves.toBeUndefined();
  });
});
