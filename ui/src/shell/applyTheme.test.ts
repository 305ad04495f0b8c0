import { describe, expect, it } from "vitest";
import { applyTheme, THEME_BACKGROUNDS } from "./applyTheme";

describe("applyTheme", () => {
  it("puts the class and the theme colour on the document, and takes both back", () => {
    applyTheme("light");
    expect(document.documentElement.classList.contains("light")).toBe(true);
    expect(document.querySelector<HTMLMetaElement>('meta[name="theme-color"]')?.content).toBe(THEME_BACKGROUNDS.light);
    applyTheme("dark");
    expect(document.documentElement.classList.contains("light")).toBe(false);
    expect(document.querySelectorAll('meta[name="theme-color"]')).toHaveLength(1);
    expect(document.querySelector<HTMLMetaElement>('meta[name="theme-color"]')?.content).toBe("#040816");
  });
});
