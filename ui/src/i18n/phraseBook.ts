// Russian phrases of the screens and their English forms, looked up by the exact phrase.
// Each file under phrases/ holds one area's phrases as a default-exported list of pairs,
// and may export `patterns`: phrases with inserted values (see phrasePatterns.ts).

import { bySpecificity, compilePattern, type CompiledPattern, type PatternList } from "./phrasePatterns";

type PhraseList = ReadonlyArray<readonly [string, string]>;

export interface PhraseFile {
  default: PhraseList;
  patterns?: PatternList;
}

export interface PhraseBook {
  dictionary: ReadonlyMap<string, string>;
  /** Compiled once, the most specific first. */
  patterns: readonly CompiledPattern[];
}

/** The files' phrases and patterns, files taken in the order of their names (a later one wins). */
export function phraseBookOf(files: Record<string, PhraseFile>): PhraseBook {
  const inOrder = Object.keys(files)
    .sort()
    .map((file) => files[file]);
  return {
    dictionary: new Map(inOrder.flatMap((file) => file.default)),
    patterns: inOrder
      .flatMap((file) => file.patterns ?? [])
      .map(([russian, english]) => compilePattern(russian, english))
      .sort(bySpecificity),
  };
}
