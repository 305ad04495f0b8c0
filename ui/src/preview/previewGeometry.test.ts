import { describe, expect, it } from "vitest";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../stores/crosshairStore";
import { DEFAULT_VIEWMODEL } from "../stores/gameSettings/sections";
import { crosshairColor, hudColorEntry } from "./colors";
import { crosshairLines } from "./crosshairGeometry";
import { previewCanvas } from "./previewCanvas";
import { placeViewmodel } from "./viewmodelPlacement";

const crosshair = (changes: Partial<CrosshairParams>): CrosshairParams => ({ ...DEFAULT_CROSSHAIR_PARAMS, ...changes });

describe("crosshair colours", () => {
  it.each<[string, number, number | undefined, number | undefined, number | undefined, string]>([
    ["red", 0, 1, 2, 3, "#ff2d2d"],
    ["green", 1, undefined, undefined, undefined, "#00ff00"],
    ["cyan", 4, undefined, undefined, undefined, "#00ffff"],
    ["custom, rounded", 5, 10.4, 20.6, 30, "rgb(10, 21, 30)"],
    ["custom, clamped", 5, 300, -4, 0, "rgb(255, 0, 0)"],
    ["custom, missing parts", 5, undefined, undefined, undefined, "rgb(255, 140, 0)"],
    ["unknown colour", 7, 1, 2, 3, "#00ff00"],
    ["fractional colour", 2.5, 1, 2, 3, "#00ff00"],
  ])("%s", (_name, color, r, g, b, css) => {
    expect(crosshairColor(color, r, g, b)).toBe(css);
  });

  it.each([
    [0, "Team Color", "#d9d2b6"],
    [10, "Pink", "#ff78c8"],
    [5.5, "Orange", "#ff9b2f"],
    [-3, "Team Color", "#d9d2b6"],
    [42, "Pink", "#ff78c8"],
    [Number.NaN, "Team Color", "#d9d2b6"],
  ])("HUD colour %s is %s", (value, label, swatch) => {
    expect(hudColorEntry(value)).toMatchObject({ label, swatch });
  });
});

describe("crosshair lines", () => {
  it("draws the default crosshair as four arms around the centre", () => {
    const lines = crosshairLines(DEFAULT_CROSSHAIR_PARAMS, 120, 120, 0.5);
    expect(lines.arms).toEqual([
      { x1: 60, y1: 59, x2: 60, y2: 60 },
      { x1: 60, y1: 60, x2: 60, y2: 61 },
      { x1: 59, y1: 60, x2: 60, y2: 60 },
      { x1: 60, y1: 60, x2: 61, y2: 60 },
    ]);
    expect(lines).toMatchObject({ dot: null, thickness: 0.5, outlineWidth: 0, color: "#00ff00", opacity: 200 / 255 });
  });

  it("lets a negative gap put one-unit arms beyond the centre on the opposite side", () => {
    const j = 1.875;
    const lines = crosshairLines(crosshair({ gap: -5, size: 0, dot: true }), 800, 450, j);
    const [top, bottom, left, right] = lines.arms;
    expect(top.y1).toBeCloseTo(225 + 5 * j - 1);
    expect(top.y2).toBeCloseTo(225 + 5 * j);
    expect(bottom.y1).toBeCloseTo(225 - 5 * j);
    expect(bottom.y2).toBeCloseTo(225 - 5 * j + 1);
    expect(left.x2 - left.x1).toBeCloseTo(1);
    expect(right.x1).toBeCloseTo(400 - 5 * j);
    expect(lines.dot).toEqual({ cx: 400, cy: 225 });
  });

  it.each<[string, Partial<CrosshairParams>, number, Partial<ReturnType<typeof crosshairLines>>]>([
    ["thickness 0 keeps half a pixel", { thickness: 0 }, 2, { thickness: 0.5 }],
    ["outline 0 still adds 0.4 px", { outline: true, outlineThickness: 0 }, 2, { outlineWidth: 0.4 }],
    ["outline is half its thickness in pixels", { outline: true, outlineThickness: 2 }, 1.875, { outlineWidth: 1.875 }],
    ["no outline when off", { outline: false, outlineThickness: 3 }, 2, { outlineWidth: 0 }],
    ["alpha ignored without useAlpha", { useAlpha: false, alpha: 10 }, 1, { opacity: 1 }],
    ["alpha 0 hides the colour", { useAlpha: true, alpha: 0 }, 1, { opacity: 0 }],
  ])("%s", (_name, change, scale, expected) => {
    expect(crosshairLines(crosshair(change), 100, 100, scale)).toMatchObject(expected);
  });

  it("leaves the top arm out in T style", () => {
    const arms = crosshairLines(crosshair({ tStyle: true }), 100, 100, 1).arms;
    expect(arms).toHaveLength(3);
    expect(arms.every((arm) => arm.y2 >= 50)).toBe(true);
  });
});

describe("preview canvas", () => {
  it.each([
    ["default size", { size: 120, fill: false }, { width: 120, height: 120, scale: 0.5 }],
    ["own box", { size: 120, width: 300, height: 180, fill: false }, { width: 300, height: 180, scale: 0.75 }],
    ["fill in 16:9", { size: 120, fill: true }, { width: 800, height: 450, scale: 1.875 }],
    ["fill in 4:3", { size: 120, fill: true, aspectRatio: "4:3" as const }, { width: 600, height: 450, scale: 1.875 }],
  ])("%s", (_name, input, expected) => {
    expect(previewCanvas({ aspectRatio: "16:9", ...input })).toEqual(expected);
  });
});

describe("viewmodel placement", () => {
  const frame = { width: 800, height: 450 };

  it("sticks the default weapon out past the bottom right corner", () => {
    const p = placeViewmodel(DEFAULT_VIEWMODEL, frame);
    expect(p.width).toBeCloseTo(0.66 * 800);
    expect(p.height).toBeCloseTo((0.66 * 800 * 455) / 740);
    expect(p.x + p.width).toBeCloseTo(800 + 0.085 * 800);
    expect(p.y + p.height).toBeCloseTo(450 + 0.135 * 450);
    expect(p).toMatchObject({ mirrored: false, stretchX: 1, uniformScale: 1 });
  });

  it("mirrors the left hand so its left edge is sidePx from the left border", () => {
    const right = placeViewmodel({ ...DEFAULT_VIEWMODEL, offsetX: 1 }, frame);
    const left = placeViewmodel({ ...DEFAULT_VIEWMODEL, offsetX: 1, rightHand: false }, frame);
    expect(left.mirrored).toBe(true);
    expect(left.x).toBeCloseTo(left.sidePx);
    expect(800 - (right.x + right.width)).toBeCloseTo(right.sidePx);
    expect(left.sidePx).toBeCloseTo(right.sidePx);
  });

  it.each<[string, Parameters<typeof placeViewmodel>[0], Parameters<typeof placeViewmodel>[1], number]>([
    ["fov 90 counts as 68", { fov: 90 }, frame, 1],
    ["fov 54 is the largest", { fov: 54 }, frame, 1.23],
    ["fov below the range counts as 54", { fov: 10 }, frame, 1.23],
    ["4:3 is drawn larger", {}, { ...frame, aspectRatio: "4:3" }, 1.08],
    ["offset y 2 shrinks it", { offsetY: 2 }, frame, 1 - 0.052],
    ["3840×2160 clamps to 0.94", {}, { ...frame, resolution: "3840×2160" }, 0.94],
    ["1280×960 clamps to 1.08", {}, { ...frame, resolution: "1280×960" }, 1.08],
    ["1920x1200 in between, any separator", {}, { ...frame, resolution: "1920x1200" }, Math.sqrt(0.9)],
    ["a text without two numbers", {}, { ...frame, resolution: "native" }, 1],
    ["a zero height", {}, { ...frame, resolution: "1920×0" }, 1],
  ])("%s", (_name, viewmodel, placementFrame, scale) => {
    expect(placeViewmodel(viewmodel, placementFrame).uniformScale).toBeCloseTo(scale, 6);
  });

  it("stretches only the stretched 4:3 mode", () => {
    expect(placeViewmodel({}, { ...frame, aspectRatio: "4:3", fit: "stretch" }).stretchX).toBeCloseTo(4 / 3);
    expect(placeViewmodel({}, { ...frame, aspectRatio: "4:3", fit: "contain" }).stretchX).toBe(1);
    expect(placeViewmodel({}, { ...frame, aspectRatio: "16:9", fit: "stretch" }).stretchX).toBe(1);
  });

  it("moves the weapon by its offsets within their ranges", () => {
    const base = placeViewmodel({}, frame);
    const far = placeViewmodel({ offsetX: -9, offsetZ: 9 }, frame);
    expect(far.sidePx - base.sidePx).toBeCloseTo(5 * 0.039 * 800);
    expect(far.bottomPx - base.bottomPx).toBeCloseTo(3.5 * 0.058 * 450);
  });
});
