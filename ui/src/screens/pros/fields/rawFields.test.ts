import { describe, expect, it } from "vitest";
import { DEFAULT_CROSSHAIR_PARAMS } from "../../../stores/crosshairStore";
import {
  crosshairFromRawFields,
  msaaSamplesFromLabel,
  parseResolutionText,
  rawFlag,
  rawNumber,
  shadowLabelFromText,
  textureLabelFromText,
} from "./rawFields";

describe("page field readers", () => {
  it("rawNumber reads only a finite plain decimal at the start", () => {
    const cases: Array<[string | undefined, number | undefined]> = [
      ["800", 800],
      ["  1.25 sens", 1.25],
      ["-3", -3],
      ["+.5", 0.5],
      ["2.", 2],
      ["0", 0],
      ["1,5", 1],
      ["400 DPI", 400],
      ["Infinity", undefined],
      ["-Infinity", undefined],
      ["1e999", undefined],
      ["2E3", undefined],
      ["9".repeat(400), undefined],
      ["NaN", undefined],
      ["abc", undefined],
      ["", undefined],
      [undefined, undefined],
    ];
    for (const [text, value] of cases) {
      const raw: Record<string, string> = text === undefined ? {} : { dpi: text };
      expect(rawNumber(raw, "dpi"), String(text)).toBe(value);
    }
    // Only own fields count.
    expect(rawNumber({}, "constructor")).toBeUndefined();
  });

  it("rawFlag is undefined for a missing or empty field and true only for the yes words", () => {
    const cases: Array<[string | undefined, boolean | undefined]> = [
      ["Yes", true],
      ["TRUE", true],
      ["1", true],
      ["Enabled", true],
      ["2", false],
      ["On", false],
      ["yes ", false],
      ["", undefined],
      [undefined, undefined],
    ];
    for (const [text, value] of cases) {
      expect(rawFlag(text === undefined ? {} : { f: text }, "f"), String(text)).toBe(value);
    }
  });

  it("crosshairFromRawFields reads names, numbers and yes-flags, with defaults only for what is missing", () => {
    expect(crosshairFromRawFields({})).toEqual({
      ...DEFAULT_CROSSHAIR_PARAMS,
      gap: -3,
      useAlpha: false,
    });
    const cases: Array<[Record<string, string>, Partial<typeof DEFAULT_CROSSHAIR_PARAMS>]> = [
      [{ cl_crosshaircolor: "Cyan" }, { color: 4 }],
      [{ cl_crosshaircolor: " Orange " }, { color: 5 }],
      [{ cl_crosshaircolor: "7" }, { color: 7 }],
      [{ cl_crosshaircolor: "Infinity" }, { color: 1 }],
      [{ cl_crosshaircolor: "purple" }, { color: 1 }],
      [{ cl_crosshairdot: "Yes" }, { dot: true }],
      [{ cl_crosshairdot: "1" }, { dot: false }],
      [{ cl_crosshairusealpha: "yes" }, { useAlpha: true }],
      [{ cl_crosshairgap: "0", cl_crosshaircolor_r: "0" }, { gap: 0, colorR: 0 }],
      [{ cl_crosshairgap: "wide" }, { gap: -3 }],
      [{ cl_crosshairstyle: "Classic Static" }, { style: 4 }],
      [{ cl_crosshairstyle: "Default Static" }, { style: 1 }],
      [{ cl_crosshairstyle: "LEGACY" }, { style: 5 }],
      [{ cl_crosshairstyle: "2" }, { style: 4 }],
      [{ cl_crosshairsize: "1e999", cl_crosshairalpha: "255" }, { size: 2, alpha: 255 }],
    ];
    for (const [raw, expected] of cases) {
      expect(crosshairFromRawFields(raw), JSON.stringify(raw)).toMatchObject(expected);
    }
  });

  it("converts page labels of MSAA, shadows, textures and resolution", () => {
    expect(["None", "disabled", "2x MSAA", "4x msaa", "8X MSAA", "16x MSAA", "CMAA", undefined].map(msaaSamplesFromLabel)).toEqual([
      0, 0, 2, 4, 8, undefined, undefined, undefined,
    ]);
    const shadows = ["High", "Very Low", " low ", "Very High", "Ultra", "", undefined];
    expect(shadows.map((t) => shadowLabelFromText(t, "Medium"))).toEqual([
      "High", "Very Low", "Low", "High", "Medium", "Medium", "Medium",
    ]);
    const textures = ["Very High", "very low", "Medium", "Ultra"];
    expect(textures.map((t) => textureLabelFromText(t, "Low"))).toEqual(["High", "Low", "Medium", "Low"]);
    const resolutions: Array<[string | undefined, { width: number; height: number } | undefined]> = [
      ["1280x960", { width: 1280, height: 960 }],
      ["1920 X 1080", { width: 1920, height: 1080 }],
      ["native 1600x900 (16:9)", { width: 1600, height: 900 }],
      ["1280×960", undefined],
      ["Native", undefined],
      ["12x9", undefined],
      [undefined, undefined],
    ];
    for (const [text, value] of resolutions) expect(parseResolutionText(text), String(text)).toEqual(value);
  });
});
