import { describe, expect, it } from "vitest";
import { BUILTIN_PRO_CARDS } from "../cards/builtinCards";
import { FLAG_DRAWINGS, NEUTRAL_FLAG, flagCountryCode, flagDrawing } from "./flagDrawings";

describe("card flags", () => {
  it("read the country code an emoji flag spells, and nothing else", () => {
    const cases: Array<[string, string | null]> = [
      ["🇫🇮", "FI"],
      ["🇺🇦", "UA"],
      ["FI", null],
      ["🇫", null],
      ["🇫🇮🇸", null],
      ["", null],
      ["🏳️", null],
    ];
    for (const [emoji, code] of cases) expect(flagCountryCode(emoji), emoji).toBe(code);
  });

  it("draw every built-in card's country, and a neutral flag for any other", () => {
    const undrawn = BUILTIN_PRO_CARDS.filter((card) => !FLAG_DRAWINGS[flagCountryCode(card.country) ?? ""]).map((card) => card.id);
    expect(undrawn).toEqual([]);
    expect(flagDrawing("🇯🇵")).toBe(NEUTRAL_FLAG);
    expect(flagDrawing("?")).toBe(NEUTRAL_FLAG);
  });
});
