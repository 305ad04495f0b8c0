// Russian texts still visible in English mode: text nodes outside the player's own
// data ([data-no-runtime-i18n]) and outside fields, code and preformatted file
// contents, and the translated attributes outside the player's own data: the
// accessible name of a listing is no file content.

const CYRILLIC = /[А-Яа-яЁё]/;
const PLAYER_DATA = "script, style, textarea, input, pre, code, kbd, samp, [data-no-runtime-i18n]";
const PLAYER_OWN = "[data-no-runtime-i18n]";
const ATTRIBUTES = ["title", "placeholder", "aria-label"];

/** The distinct untranslated texts of the page (or of the element a selector names). */
export function untranslatedTexts(page, rootSelector = "body") {
  return page.evaluate(
    ({ rootSelector, cyrillic, playerData, playerOwn, attributes }) => {
      const pattern = new RegExp(cyrillic);
      const root = document.querySelector(rootSelector);
      if (!root) return [];
      const found = new Set();
      const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const parent = node.parentElement;
        if (!parent || parent.closest(playerData)) continue;
        if (pattern.test(node.data)) found.add(node.data.trim());
      }
      for (const element of root.querySelectorAll(attributes.map((name) => `[${name}]`).join(","))) {
        if (element.closest(playerOwn)) continue;
        for (const name of attributes) {
          const value = element.getAttribute(name);
          if (value && pattern.test(value)) found.add(`[${name}] ${value.trim()}`);
        }
      }
      return [...found];
    },
    { rootSelector, cyrillic: CYRILLIC.source, playerData: PLAYER_DATA, playerOwn: PLAYER_OWN, attributes: ATTRIBUTES },
  );
}
