// The phrase dictionary and its patterns, loaded on demand: empty until loadPhrases() has resolved.

import type { CompiledPattern } from "./phrasePatterns";

/** Live bindings: importers see the whole dictionary once it has loaded. */
export let PHRASES: ReadonlyMap<string, string> = new Map();
export let PATTERNS: readonly CompiledPattern[] = [];

let loading: Promise<void> | null = null;
let loaded = false;

export const phrasesLoaded = () => loaded;

/** Loads the dictionary once; later calls share the first load. */
export function loadPhrases(): Promise<void> {
  loading ??= import("./phraseDictionary").then(
    ({ PHRASE_DICTIONARY, PHRASE_PATTERNS }) => {
      PHRASES = PHRASE_DICTIONARY;
      PATTERNS = PHRASE_PATTERNS;
      loaded = true;
    },
    (error: unknown) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}
