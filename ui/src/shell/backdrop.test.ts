import { describe, expect, it } from "vitest";
import { backdropGrid } from "./backdrop";

describe("backdrop grid", () => {
  it("runs a 1 px line every 48 px across the whole window, from the first pixel", () => {
    const grid = backdropGrid(100, 60);
    expect(grid.columns).toBe("M0 0h1v60h-1zM48 0h1v60h-1zM96 0h1v60h-1z");
    expect(grid.rows).toBe("M0 0h100v1h-100zM0 48h100v1h-100z");
  });

  it("fades out three quarters of the way to the ellipse through the farthest corner", () => {
    const { radius, transform } = backdropGrid(200, 100).fade;
    const rx = 100 * Math.SQRT2;
    expect(radius).toBeCloseTo(0.75 * rx);
    const squash = Number(/scale\(1 ([\d.]+)\)/.exec(transform)?.[1]);
    // The far corner (100 px aside, 100 px down) lies on the ellipse of half-axes rx and rx·squash.
    expect((100 / rx) ** 2 + (100 / (rx * squash)) ** 2).toBeCloseTo(1);
    expect(transform.startsWith("translate(100 0)")).toBe(true);
  });
});
