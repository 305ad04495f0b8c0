import { describe, expect, it } from "vitest";
import { firstPresentFamily, type TextWidth } from "./fontFamily";

const LIST = "Arial, Helvetica, sans-serif";

/** Measures as a browser would with the given families installed: the first present one draws. */
function machine(installed: Record<string, number>, generic: Record<string, number>): TextWidth {
  return (font) => {
    const families = font.replace(/^700 40px /, "").split(",").map((name) => name.trim());
    const drawn = families.find((family) => family in installed || family in generic);
    return drawn === undefined ? null : (installed[drawn] ?? generic[drawn]);
  };
}

const GENERIC = { monospace: 600, serif: 520, "sans-serif": 540 };

describe("firstPresentFamily", () => {
  it.each([
    ["Arial installed", { Arial: 531 }, "Arial"],
    ["only Helvetica", { Helvetica: 529 }, "Helvetica"],
    ["both, Arial first", { Arial: 531, Helvetica: 529 }, "Arial"],
    ["neither: the generic family", {}, "sans-serif"],
    ["a family as wide as a fallback is still found", { Arial: 600 }, "Arial"],
  ])("%s", (_, installed, expected) => {
    expect(firstPresentFamily(LIST, machine(installed, GENERIC))).toBe(expected);
  });

  it("tests system-ui like a named family: an engine may not know it", () => {
    expect(firstPresentFamily("system-ui, sans-serif", machine({}, GENERIC))).toBe("sans-serif");
    expect(firstPresentFamily("system-ui, sans-serif", machine({ "system-ui": 548 }, GENERIC))).toBe("system-ui");
  });

  it("keeps the whole list where it cannot tell", () => {
    expect(firstPresentFamily(LIST, () => null)).toBe(LIST);
    expect(firstPresentFamily(LIST, machine({}, { monospace: 500, serif: 500, "sans-serif": 500 }))).toBe(LIST);
    expect(firstPresentFamily("Arial, Helvetica", machine({}, GENERIC))).toBe("Arial, Helvetica");
  });
});
