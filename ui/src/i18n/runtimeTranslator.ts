import { languageOf, type Language } from "./language";
import { applyPatterns } from "./phrasePatterns";
import { PATTERNS, PHRASES } from "./phrases";

const CYRILLIC = /[А-Яа-яЁё]/;
const EXCLUDED = "script, style, textarea, input, pre, code, kbd, samp, [data-no-runtime-i18n]";
// A field's own placeholder and tooltip are translated; only what it holds is not.
const FIELDS = new Set(["INPUT", "TEXTAREA"]);
const attributesExcluded = (element: Element) =>
  FIELDS.has(element.tagName) ? element.parentElement?.closest(EXCLUDED) != null : element.closest(EXCLUDED) !== null;
export const TRANSLATED_ATTRIBUTES = ["aria-label", "title", "placeholder"] as const;

// A value inside a pattern may itself be a phrase or a pattern, this many levels deep.
const MAX_PATTERN_DEPTH = 2;

/** A pattern's value: kept when it holds no Russian, else translated whole or not taken. */
const valueOf = (value: string, depth: number) => (CYRILLIC.test(value) ? englishOf(value, depth) : value);

function englishOf(text: string, depth: number): string | undefined {
  const match = /^(\s*)([\s\S]*?)(\s*)$/.exec(text);
  if (!match) return undefined;
  const [, leading, middle, trailing] = match;
  if (!middle || !CYRILLIC.test(middle)) return undefined;
  const english =
    PHRASES.get(middle) ??
    (depth < MAX_PATTERN_DEPTH ? applyPatterns(middle, PATTERNS, (value) => valueOf(value, depth + 1)) : undefined);
  return english === undefined ? undefined : leading + english + trailing;
}

/**
 * One text in the given interface language, blanks kept: a whole dictionary phrase
 * becomes English, else the first phrase pattern that matches it, its values kept.
 */
export function translateText(text: string, language: string): string {
  if (languageOf(language) !== "en") return text;
  return englishOf(text, 0) ?? text;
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
