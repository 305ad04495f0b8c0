import { describe, expect, it } from "vitest";
import { DEFAULT_MOUSE } from "../stores/gameSettings/sections";
import { computeMouseFeel } from "./computeMouseFeel";
import { convertSensitivity, dpiFromText } from "./dpiConversion";

describe("computeMouseFeel", () => {
  it.each([
    ["defaults", {}, { edpi: 1600, cm360: 914.4 / 35.2, label: "Высокая" }],
    ["400 DPI", { myDpi: 400 }, { edpi: 800, cm360: 914.4 / 17.6, label: "Средняя" }],
    ["400 DPI, zoom 0.8", { myDpi: 400, zoomSensitivity: 0.8 }, { edpi: 800, cm360Zoom: 914.4 / 17.6 / 0.8 }],
    ["inverted yaw", { mYaw: -0.022 }, { edpi: 1600, cm360: 914.4 / 35.2 }],
    ["eDPI 699", { myDpi: 699, sensitivity: 1 }, { label: "Низкая", tone: "text-sky-400" }],
    ["eDPI 700", { myDpi: 700, sensitivity: 1 }, { label: "Средняя", tone: "text-primary" }],
    ["eDPI 1200", { myDpi: 1200, sensitivity: 1 }, { label: "Средняя" }],
    ["eDPI 1201", { myDpi: 1201, sensitivity: 1 }, { label: "Высокая", tone: "text-orange-400" }],
    ["zero and tiny values floored", { myDpi: 0, sensitivity: 0, mYaw: 0, mousepadWidthCm: 2 }, { dpi: 1, edpi: 0.0001, mousepadWidthCm: 10 }],
    ["missing and broken fields take the defaults", { myDpi: Number.NaN, sensitivity: undefined }, { dpi: 800, edpi: 1600 }],
  ])("%s", (_, mouse, expected) => {
    const feel = computeMouseFeel(mouse);
    const flat = { ...feel, ...feel.category };
    for (const [key, value] of Object.entries(expected)) {
      if (typeof value === "number") expect(flat[key as keyof typeof flat]).toBeCloseTo(value, 6);
      else expect(flat[key as keyof typeof flat]).toBe(value);
    }
  });

  it("counts turns across the pad, unzoomed and zoomed", () => {
    const feel = computeMouseFeel({ ...DEFAULT_MOUSE, zoomSensitivity: 0.5 });
    expect(feel.turnsAcrossPad).toBeCloseTo(45 / (914.4 / 35.2), 6);
    expect(feel.zoomTurnsAcrossPad).toBeCloseTo(feel.turnsAcrossPad / 2, 6);
  });
});

describe("DPI converter", () => {
  it.each([
    [2, 800, 3200, { sensitivity: 0.5, text: "0.5", valid: true }],
    [2, 400, 32000, { sensitivity: 0.025, text: "0.025", valid: false }],
    [2, 400, 800, { sensitivity: 1, text: "1", valid: true }],
    [2, 3200, 400, { sensitivity: 16, text: "16", valid: false }],
    [1.234567, 800, 1000, { sensitivity: 0.9877, text: "0.9877", valid: true }],
    [0.00001, 800, 800, { sensitivity: 0, text: "0", valid: false }],
  ])("sensitivity %s from %s to %s DPI", (sens, from, to, expected) =>
    expect(convertSensitivity(sens, from, to)).toEqual(expected));

  it.each([
    ["1600", 1600],
    ["1600.7", 1600],
    ["0", 1],
    ["-5", 1],
    ["abc", 1],
    ["", 1],
  ])("reads the DPI box %j as %s", (text, dpi) => expect(dpiFromText(text)).toBe(dpi));
});
