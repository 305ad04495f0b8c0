// The phrase dictionary and its patterns, loaded on demand in two steps: the first screen's
// phrases, then all of them. Empty until loadFirstPhrases() or loadPhrases() has resolved.

import type { PhraseBook } from "./phraseBook";
import type { CompiledPattern } from "./phrasePatterns";

/** Live bindings: importers see the phrases loaded so far. */
export let PHRASES: ReadonlyMap<string, string> = new Map();
export let PATTERNS: readonly CompiledPattern[] = [];

let firstLoaded = false;
let allLoaded = false;

/** Every phrase is in. */
export const phrasesLoaded = () => allLoaded;
/** At least the frame's and the first screen's phrases are in. */
export const firstPhrasesLoaded = () => firstLoaded || allLoaded;

function use(book: PhraseBook) {
  PHRASES = book.dictionary;
  PATTERNS = book.patterns;
}

/** Callers share one load; after a failure the next call tries again. */
function sharedLoad(load: () => Promise<void>): () => Promise<void> {
  let running: Promise<void> | null = null;
  return () =>
    (running ??= load().catch((error: unknown) => {
      running = null;
      throw error;
    }));
}

const loadFirst = sharedLoad(() =>
  import("./firstPhraseDictionary").then(({ FIRST_PHRASES }) => {
    firstLoaded = true;
    if (!allLoaded) use(FIRST_PHRASES);
  }),
);

/** The frame's and the first screen's phrases; resolves at once when they are in. */
export const loadFirstPhrases = (): Promise<void> => (firstPhrasesLoaded() ? Promise.resolve() : loadFirst());

/** Every phrase; later calls share the first load. */
export const loadPhrases = sharedLoad(() =>
  import("./phraseDictionary").then(({ ALL_PHRASES }) => {
    allLoaded = true;
    use(ALL_PHRASES);
  }),
);
