import { cleanup, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { computeMouseFeel } from "../../../../mouse/computeMouseFeel";
import { DEFAULT_MOUSE } from "../../../../stores/gameSettings/sections";
import { PadSimulation } from "./PadSimulation";

// The test environment has no animation timing: each start of the sweep is counted instead.
const begun = vi.fn();
beforeEach(() => {
  begun.mockClear();
  Object.defineProperty(SVGElement.prototype, "beginElement", { value: begun, configurable: true });
});
afterEach(() => {
  cleanup();
  delete (SVGElement.prototype as { beginElement?: unknown }).beginElement;
});

describe("the mouse on the pad", () => {
  it("sweeps once when drawn and again only when the turns it shows change, never without end", () => {
    const feel = computeMouseFeel(DEFAULT_MOUSE);
    const { container, rerender } = render(<PadSimulation feel={feel} />);
    const sweep = container.querySelector("animateTransform")!;
    expect(sweep.getAttribute("repeatCount")).toBeNull();
    expect(sweep.getAttribute("begin")).toBe("indefinite");
    expect(begun).toHaveBeenCalledTimes(1);

    // Between sweeps it rests where a sweep starts and ends.
    const [from] = sweep.getAttribute("values")!.split(";");
    expect(sweep.parentElement!.getAttribute("transform")).toBe(`translate(${from.trim()})`);

    rerender(<PadSimulation feel={{ ...feel }} />);
    expect(begun).toHaveBeenCalledTimes(1);
    for (const change of [{ sensitivity: DEFAULT_MOUSE.sensitivity * 2 }, { mousepadWidthCm: 30 }, { mousepadHeightCm: 20 }]) {
      begun.mockClear();
      rerender(<PadSimulation feel={computeMouseFeel({ ...DEFAULT_MOUSE, ...change })} />);
      expect(begun).toHaveBeenCalledTimes(1);
    }
  });
});
