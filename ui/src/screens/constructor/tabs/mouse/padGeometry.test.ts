import { describe, expect, it } from "vitest";
import { computeMouseFeel } from "../../../../mouse/computeMouseFeel";
import { padGeometry } from "./padGeometry";

describe("padGeometry", () => {
  it("marks one turn on the default 45 cm pad at about 0.577 of its width", () => {
    const { marks, height, viewHeight } = padGeometry(computeMouseFeel({}));
    expect(marks).toHaveLength(1);
    expect((marks[0].x - 36) / 568).toBeCloseTo(25.977 / 45, 3);
    expect(height).toBe(260);
    expect(viewHeight).toBe(32 + 260 + 52);
  });

  it.each([
    ["a pad narrower than one turn", { cm360: 50, mousepadWidthCm: 45, mousepadHeightCm: 40, turnsAcrossPad: 0.9 }, 0],
    ["at most 20 marks", { cm360: 1, mousepadWidthCm: 45, mousepadHeightCm: 40, turnsAcrossPad: 45 }, 20],
    ["no mark within 8 px of the right edge", { cm360: 22.4, mousepadWidthCm: 45, mousepadHeightCm: 40, turnsAcrossPad: 45 / 22.4 }, 1],
  ])("%s", (_, feel, count) => expect(padGeometry(feel).marks).toHaveLength(count));

  it.each([
    [200, 10, 150],
    [10, 120, 260],
  ])("a %s x %s cm pad is drawn %s high", (w, h, height) =>
    expect(padGeometry(computeMouseFeel({ mousepadWidthCm: w, mousepadHeightCm: h })).height).toBe(height));
});
