// Russian phrases of the screens and their English forms, looked up by the exact phrase.
// Each file under phrases/ holds one area's phrases as a default-exported list of pairs.

type PhraseList = ReadonlyArray<readonly [string, string]>;

const lists = import.meta.glob<PhraseList>("./phrases/*.ts", { eager: true, import: "default" });

export const PHRASES: ReadonlyMap<string, string> = new Map(
  Object.keys(lists)
    .sort()
    .flatMap((file) => lists[file]),
);
