// Russian phrases of the screens and their English forms, looked up by the exact phrase.
// Each file under phrases/ holds one area's phrases as a default-exported list of pairs.
// Only English mode needs them, so phrases.ts loads this module on demand as a chunk of its own.

type PhraseList = ReadonlyArray<readonly [string, string]>;

const lists = import.meta.glob<PhraseList>("./phrases/*.ts", { eager: true, import: "default" });

export const PHRASE_DICTIONARY: ReadonlyMap<string, string> = new Map(
  Object.keys(lists)
    .sort()
    .flatMap((file) => lists[file]),
);
