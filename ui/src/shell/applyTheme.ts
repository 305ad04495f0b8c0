import type { Theme } from "../stores/themeStore";

/** The background token of each theme as a colour the desktop host reads (see index.html). */
export const THEME_BACKGROUNDS: Record<Theme, string> = { dark: "#040816", light: "#ffffff" };

/**
 * Puts the theme on the document: the class "light" on the root while it is light, and the
 * theme's background as the page's theme colour, which the host gives the window and the web
 * view for wherever the page has not drawn yet.
 */
export function applyTheme(theme: Theme): void {
  document.documentElement.classList.toggle("light", theme === "light");
  let meta = document.querySelector<HTMLMetaElement>('meta[name="theme-color"]');
  if (!meta) {
    meta = document.createElement("meta");
    meta.name = "theme-color";
    document.head.append(meta);
  }
  meta.content = THEME_BACKGROUNDS[theme];
}
