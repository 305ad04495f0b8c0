import { pageQuiet } from "../platform/pageQuiet";
import { languageOf, type Language } from "./language";
import { applyPatterns } from "./phrasePatterns";
import { firstPhrasesLoaded, loadFirstPhrases, loadPhrases, PATTERNS, PHRASES, phrasesLoaded } from "./phrases";

const CYRILLIC = /[А-Яа-яЁё]/;
/** What the translator leaves as it is, with everything inside. */
export const EXCLUDED = "script, style, textarea, input, pre, code, kbd, samp, [data-no-runtime-i18n]";
// A field's own placeholder and tooltip are translated; only what it holds is not.
const FIELDS = new Set(["INPUT", "TEXTAREA"]);
export const TRANSLATED_ATTRIBUTES = ["aria-label", "title", "placeholder"] as const;

// The whole dictionary follows the first screen's phrases this long after they are in: a screen
// opened sooner loads it at once (see AppRoutes).
const REST_OF_PHRASES_AFTER_MS = 1000;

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

function translateTextNode(text: Text, language: Language, memory: TranslatorMemory) {
  memory.texts.set(text, settle(memory.texts.get(text), text.data, language, (value) => (text.data = value)));
}

function translateAttribute(element: Element, name: string, language: Language, memory: TranslatorMemory) {
  const current = element.getAttribute(name);
  if (current === null) return;
  let slots = memory.attributes.get(element);
  if (!slots) memory.attributes.set(element, (slots = new Map()));
  slots.set(name, settle(slots.get(name), current, language, (value) => element.setAttribute(name, value)));
}

function translateAttributes(element: Element, language: Language, memory: TranslatorMemory) {
  for (const name of TRANSLATED_ATTRIBUTES) translateAttribute(element, name, language, memory);
}

const insideExcluded = (node: Node) => node.parentElement?.closest(EXCLUDED) != null;

/** Texts and attributes of one subtree, whose ancestors are known not to be excluded; excluded parts are skipped whole. */
function translateTree(start: Node, language: Language, memory: TranslatorMemory) {
  const visit = (node: Node) => {
    if (node.nodeType === Node.TEXT_NODE) return translateTextNode(node as Text, language, memory);
    if (node.nodeType !== Node.ELEMENT_NODE) return;
    const element = node as Element;
    if (element.matches(EXCLUDED)) {
      if (FIELDS.has(element.tagName)) translateAttributes(element, language, memory);
      return;
    }
    translateAttributes(element, language, memory);
    for (let child = element.firstChild; child; child = child.nextSibling) visit(child);
  };
  visit(start);
}

/** One pass over the text nodes and the three attributes of the root's subtree. */
export function translatePage(root: Element, language: string, memory: TranslatorMemory = sharedMemory): void {
  if (!insideExcluded(root)) translateTree(root, languageOf(language), memory);
}

/** Translates only what a batch of changes touched: added subtrees, changed texts and changed attributes. */
export function translateChanges(
  root: Element,
  records: readonly MutationRecord[],
  language: string,
  memory: TranslatorMemory = sharedMemory,
): void {
  const lang = languageOf(language);
  const trees = new Set<Node>();
  const attributes = new Map<Element, Set<string>>();
  for (const record of records) {
    if (record.type === "childList") record.addedNodes.forEach((node) => trees.add(node));
    else if (record.type === "characterData") trees.add(record.target);
    else if (record.attributeName) {
      const element = record.target as Element;
      const names = attributes.get(element) ?? new Set<string>();
      attributes.set(element, names.add(record.attributeName));
    }
  }
  const onPage = (node: Node) => root.contains(node) && !insideExcluded(node);
  // A subtree added inside another added subtree is done with the outer one.
  const covered = (node: Node) => {
    for (let up = node.parentNode; up && up !== root; up = up.parentNode) if (trees.has(up)) return true;
    return false;
  };
  for (const node of trees) if (onPage(node) && !covered(node)) translateTree(node, lang, memory);
  for (const [element, names] of attributes) {
    if (!onPage(element) || (element.matches(EXCLUDED) && !FIELDS.has(element.tagName))) continue;
    for (const name of names) translateAttribute(element, name, lang, memory);
  }
}

/**
 * Translates the whole root at once, then, once per animation frame, what each batch of changes
 * touched; returns the stop. In English it first loads the phrases it lacks.
 */
export function startRuntimeTranslator(root: Element, language: string, memory: TranslatorMemory = sharedMemory) {
  let stopped = false;
  let pending: number | null = null;
  let records: MutationRecord[] = [];
  const observer = new MutationObserver((batch) => {
    records.push(...batch);
    pending ??= requestAnimationFrame(() => {
      pending = null;
      const batchSoFar = records;
      records = [];
      translateChanges(root, batchSoFar, language, memory);
      // What the pass itself wrote needs no second look.
      observer.takeRecords();
    });
  });
  const start = () => {
    if (stopped) return;
    translatePage(root, language, memory);
    observer.observe(root, {
      subtree: true,
      childList: true,
      characterData: true,
      attributes: true,
      attributeFilter: [...TRANSLATED_ATTRIBUTES],
    });
  };
  if (languageOf(language) !== "en" || phrasesLoaded()) start();
  else {
    // The first screen's phrases first; the rest once the start-up has had its frames and the
    // page is quiet, and then, in a task of its own, whatever the first ones left is translated.
    const translateRest = () => {
      if (!stopped) translatePage(root, language, memory);
    };
    const loadRest = () => loadPhrases().then(pageQuiet).then(translateRest);
    const startWithFirst = () => {
      start();
      setTimeout(() => void pageQuiet().then(loadRest).catch(() => {}), REST_OF_PHRASES_AFTER_MS);
    };
    if (firstPhrasesLoaded()) startWithFirst();
    else void loadFirstPhrases().then(startWithFirst, startWithFirst);
  }
  return () => {
    stopped = true;
    observer.disconnect();
    if (pending !== null) cancelAnimationFrame(pending);
    pending = null;
    records = [];
  };
}
