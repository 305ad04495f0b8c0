import { describe, expect, it } from "vitest";
import { commitNumberText, stepDecimals } from "./numberCommit";

describe("commitNumberText", () => {
  const size = { min: 0, max: 10, step: 0.5 };
  it.each([
    ["1,25", size, 1.5],
    ["1.2", size, 1],
    ["20", size, 10],
    ["-3", size, 0],
    [" 2 ", size, 2],
    ["abc", size, null],
    ["", size, null],
    ["1e400", size, null],
    ["0.123456", { min: 0.01, max: 0.2, step: 0.005 }, 0.125],
    ["0.3", { min: 0.5, max: 0.95, step: 0.05 }, 0.5],
    ["0.87", { min: 0.5, max: 0.95, step: 0.05 }, 0.85],
    ["127.6", { min: 0, max: 255, step: 1 }, 128],
    ["-2.5", { min: -10, max: 10, step: 0.5 }, -2.5],
  ])("%j commits %s", (text, range, expected) => expect(commitNumberText(text, range)).toBe(expected));

  it.each([
    [0.5, 1],
    [0.05, 2],
    [0.005, 3],
    [1, 0],
    [50, 0],
  ])("step %s keeps %s decimals", (step, decimals) => expect(stepDecimals(step)).toBe(decimals));
});
