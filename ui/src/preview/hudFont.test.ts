import { describe, expect, it, vi } from "vitest";
import { narrowFontList } from "../platform/fontFamily";
import { hudFont } from "./hudFont";

vi.mock("../platform/fontFamily", () => ({ narrowFontList: vi.fn() }));

describe("hudFont", () => {
  it.each([
    ["a family of the list that the machine has", "Arial", "Arial"],
    ["the generic sans-serif: the interface's own face", "sans-serif", '"Varnholt Sans", sans-serif'],
    ["a list that could not be narrowed", "Arial, Helvetica, sans-serif", "Arial, Helvetica, sans-serif"],
  ])("%s", (_, narrowed, expected) => {
    vi.mocked(narrowFontList).mockReturnValue(narrowed);
    expect(hudFont()).toBe(expected);
  });
});
