import { describe, expect, it } from "vitest";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../stores/crosshairStore";
import { decodeShareCode, encodeShareCode, shareCodeBytes } from "./shareCode";

const DEFAULT_CODE = "CSGO-vG4CS-nmhYj-zbAAA-AAAAA-AAAAA-AAAAA-AAAAA";
const crosshair = (changes: Partial<CrosshairParams>): CrosshairParams => ({ ...DEFAULT_CROSSHAIR_PARAMS, ...changes });

describe("share code", () => {
  it("encodes the default crosshair to its known bytes and code, and decodes it back", () => {
    expect(shareCodeBytes(DEFAULT_CROSSHAIR_PARAMS)).toEqual([0, 100, 20, 10, 200, 36, 1, 10, 30]);
    expect(encodeShareCode(DEFAULT_CROSSHAIR_PARAMS)).toBe(DEFAULT_CODE);
    expect(decodeShareCode(DEFAULT_CODE)).toEqual(DEFAULT_CROSSHAIR_PARAMS);
  });

  it.each<[string, Partial<CrosshairParams>, number, number]>([
    // name, change, byte index, stored byte
    ["negative gap", { gap: -3 }, 1, 70],
    ["negative fixed gap in two's complement", { fixedCrosshairGap: -2.5 }, 8, 231],
    ["half tenths round up", { size: 0.25 }, 2, 3],
    ["negative half tenths round towards +infinity", { fixedCrosshairGap: -0.25 }, 8, 254],
    ["alpha drops its fraction", { alpha: 99.9 }, 4, 99],
    ["style keeps three bits", { style: 9 }, 5, 0b100001],
    ["all flags", { style: 7, dot: true, tStyle: true, useAlpha: true, outline: true }, 5, 0b1111111],
  ])("stores %s", (_name, change, index, byte) => {
    expect(shareCodeBytes(crosshair(change))[index]).toBe(byte);
  });

  it("stores a known non-default crosshair under an independently computed code", () => {
    const params = crosshair({ gap: -3, fixedCrosshairGap: -2.5 });
    expect(encodeShareCode(params)).toBe("CSGO-96Gmf-xTAyK-fmDAA-AAAAA-AAAAA-AAAAA-AAAAA");
  });

  it.each<[string, Partial<CrosshairParams>]>([
    ["lowest values", { gap: -10, size: 0, thickness: 0, outlineThickness: 0, fixedCrosshairGap: -12.8, alpha: 0, color: 0, style: 0 }],
    ["highest values", { gap: 15.5, size: 25.5, thickness: 25.5, outlineThickness: 25.5, fixedCrosshairGap: 12.7, alpha: 255, color: 255, style: 7 }],
    ["tenths in between", { gap: -0.3, size: 1.7, thickness: 0.6, outlineThickness: 2.2, fixedCrosshairGap: -0.1 }],
    ["every flag on", { dot: true, tStyle: true, outline: true, useAlpha: true }],
    ["every flag off", { dot: false, tStyle: false, outline: false, useAlpha: false }],
  ])("round-trips the %s", (_name, change) => {
    const params = crosshair(change);
    expect(decodeShareCode(encodeShareCode(params))).toEqual(params);
  });

  it.each<[string, Partial<CrosshairParams>, Partial<CrosshairParams>]>([
    ["gap below the range", { gap: -12 }, { gap: 13.6 }],
    ["size above the range", { size: 25.6 }, { size: 0 }],
    ["alpha above the range", { alpha: 256 }, { alpha: 0 }],
    ["fixed gap above the range", { fixedCrosshairGap: 12.8 }, { fixedCrosshairGap: -12.8 }],
    ["style above the range", { style: 9 }, { style: 1 }],
  ])("wraps a %s", (_name, change, decoded) => {
    expect(decodeShareCode(encodeShareCode(crosshair(change)))).toEqual(crosshair(decoded));
  });

  it("drops the custom colour and answers the default one", () => {
    const code = encodeShareCode(crosshair({ color: 5, colorR: 1, colorG: 2, colorB: 3 }));
    expect(decodeShareCode(code)).toEqual(crosshair({ color: 5 }));
  });

  it.each([
    ["without prefix", "vG4CS-nmhYj-zbAAA-AAAAA-AAAAA-AAAAA-AAAAA"],
    ["without dashes", "CSGOvG4CSnmhYjzbAAAAAAAAAAAAAAAAAAAAAAA"],
    ["bare digits", "vG4CSnmhYjzbAAAAAAAAAAAAAAAAAAAAAAA"],
    ["dashes anywhere", "CSGO-vG-4CS-nmhYjzbAAAA--AAAAAAAAAAAAAAAAAAA"],
  ])("decodes a code %s", (_name, code) => {
    expect(decodeShareCode(code)).toEqual(DEFAULT_CROSSHAIR_PARAMS);
  });

  it("drops the bits above the ninth byte", () => {
    expect(decodeShareCode("CSGO-vG4CS-nmhYj-zbAAA-AAAAA-AAAAA-AAAAA-AAAAB")).toEqual({
      style: 1,
      dot: true,
      tStyle: false,
      useAlpha: true,
      outline: false,
      gap: -9.7,
      size: 25.3,
      thickness: 10.4,
      alpha: 254,
      color: 115,
      outlineThickness: 2.4,
      fixedCrosshairGap: 6.6,
      colorR: 255,
      colorG: 140,
      colorB: 0,
    });
  });

  it.each([
    ["five groups", "CSGO-vG4CS-nmhYj-zbAAA-AAAAA-AAAAA"],
    ["one character too many", DEFAULT_CODE + "A"],
    ["empty text", ""],
    ["a digit outside the alphabet", "CSGO-vG4CS-nmhYj-zbAAA-AAAAA-AAAAA-AAAAA-AAAA0"],
    ["a letter outside the alphabet", "CSGO-vG4CS-nmhYj-zbAAA-AAAAA-AAAAA-AAAAA-AAAAl"],
    ["a prefix in small letters", "csgo-vG4CS-nmhYj-zbAAA-AAAAA-AAAAA-AAAAA-AAAAA"],
    ["surrounding white space (the caller trims)", ` ${DEFAULT_CODE} `],
  ])("gives no result for %s", (_name, code) => {
    expect(decodeShareCode(code)).toBeNull();
  });
});
