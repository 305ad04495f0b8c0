import { languageOf, type Language } from "./language";
import { PHRASES } from "./phrases";

const CYRILLIC = /[А-Яа-яЁё]/;
const EXCLUDED = "script, style, textarea, input, pre, code, kbd, samp, [data-no-runtime-i18n]";
// A field's own placeholder and tooltip are translated; only what it holds is not.
const FIELDS = new Set(["INPUT", "TEXTAREA"]);
const attributesExcluded = (element: Element) =>
  FIELDS.has(element.tagName) ? element.parentElement?.closest(EXCLUDED) != null : element.closest(EXCLUDED) !== null;
export const TRANSLATED_ATTRIBUTES = ["aria-label", "title", "placeholder"] as const;

/** One text in the given interface language: a whole dictionary phrase becomes English, blanks kept. */
export function translateText(text: string, language: string): string {
  if (languageOf(language) !== "en") return text;
  const match = /^(\s*)([\s\S]*?)(\s*)$/.exec(text);
  if (!match) return text;
  const [, leading, middle, trailing] = match;
  if (!middle || !CYRILLIC.test(middle)) return text;
  const english = PHRASES.get(middle);
  return english === undefined ? text : leading + english + trailing;
}

interface Remembered {
  source: string;
  last: string;
}

/** What the page put into each text and attribute; dropped with the nodes that leave the page. */
export class TranslatorMemory {
  readonly texts = new WeakMap<Node, Remembered>();
  readonly attributes = new WeakMap<Element, Map<string, Remembered>>();
}

const sharedMemory = new TranslatorMemory();

/** Translates the remembered source of one slot and writes it when it differs; returns what it holds now. */
function settle(remembered: Remembered | undefined, current: string, language: Language, write: (text: string) => void) {
  const source = remembered === undefined || current !== remembered.last ? current : remembered.source;
  const translated = translateText(source, language);
  if (translated !== current) write(translated);
  return { source, last: translated };
}

/** One pass over the text nodes and the three attributes of the root's subtree. */
export function translatePage(root: Element, language: string, memory: TranslatorMemory = sharedMemory): void {
  const lang = languageOf(language);
  const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (!parent || parent.closest(EXCLUDED)) continue;
    const text = node as Text;
    memory.texts.set(
      text,
      settle(memory.texts.get(text), text.data, lang, (value) => (text.data = value)),
    );
  }
  const selector = TRANSLATED_ATTRIBUTES.map((name) => `[${name}]`).join(", ");
  const elements = [root, ...root.querySelectorAll(selector)];
  for (const element of elements) {
    if (attributesExcluded(element)) continue;
    for (const name of TRANSLATED_ATTRIBUTES) {
      const current = element.getAttribute(name);
      if (current === null) continue;
      let slots = memory.attributes.get(element);
      if (!slots) memory.attributes.set(element, (slots = new Map()));
      slots.set(name, settle(slots.get(name), current, lang, (value) => element.setAttribute(name, value)));
    }
  }
}

/** Translates at once, then once per animation frame after every batch of changes; returns the stop. */
export function startRuntimeTranslator(root: Element, language: string, memory: TranslatorMemory = sharedMemory) {
  translatePage(root, language, memory);
  let pending: number | null = null;
  const observer = new MutationObserver(() => {
    if (pending !== null) cancelAnimationFrame(pending);
    pending = requestAnimationFrame(() => {
      pending = null;
      translatePage(root, language, memory);
    });
  });
  observer.observe(root, {
    subtree: true,
    childList: true,
    characterData: true,
    attributes: true,
    attributeFilter: [...TRANSLATED_ATTRIBUTES],
  });
  return () => {
    observer.disconnect();
    if (pending !== null) cancelAnimationFrame(pending);
    pending = null;
  };
}
