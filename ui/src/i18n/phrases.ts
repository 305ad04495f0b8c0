// The phrase dictionary, loaded on demand: empty until loadPhrases() has resolved.

/** Live binding: importers see the whole dictionary once it has loaded. */
export let PHRASES: ReadonlyMap<string, string> = new Map();

let loading: Promise<void> | null = null;
let loaded = false;

export const phrasesLoaded = () => loaded;

/** Loads the dictionary once; later calls share the first load. */
export function loadPhrases(): Promise<void> {
  loading ??= import("./phraseDictionary").then(
    ({ PHRASE_DICTIONARY }) => {
      PHRASES = PHRASE_DICTIONARY;
      loaded = true;
    },
    (error: unknown) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}
