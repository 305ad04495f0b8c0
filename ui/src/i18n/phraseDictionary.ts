// Russian phrases of the screens and their English forms, looked up by the exact phrase.
// Each file under phrases/ holds one area's phrases as a default-exported list of pairs,
// and may export `patterns`: phrases with inserted values (see phrasePatterns.ts).
// Only English mode needs them, so phrases.ts loads this module on demand as a chunk of its own.

import { bySpecificity, compilePattern, type CompiledPattern, type PatternList } from "./phrasePatterns";

type PhraseList = ReadonlyArray<readonly [string, string]>;

interface PhraseFile {
  default: PhraseList;
  patterns?: PatternList;
}

const files = import.meta.glob<PhraseFile>("./phrases/*.ts", { eager: true });
const inOrder = Object.keys(files)
  .sort()
  .map((file) => files[file]);

export const PHRASE_DICTIONARY: ReadonlyMap<string, string> = new Map(inOrder.flatMap((file) => file.default));

/** Compiled once, the most specific first. */
export const PHRASE_PATTERNS: readonly CompiledPattern[] = inOrder
  .flatMap((file) => file.patterns ?? [])
  .map(([russian, english]) => compilePattern(russian, english))
  .sort(bySpecificity);
