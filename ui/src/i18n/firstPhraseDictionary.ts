// The phrases of the application frame and the dashboard, the first screen: a small chunk that
// the first frame in English waits for, while the whole dictionary follows it.

import { phraseBookOf, type PhraseFile } from "./phraseBook";

export const FIRST_PHRASES = phraseBookOf(
  import.meta.glob<PhraseFile>(["./phrases/shared.ts", "./phrases/dashboard.ts"], { eager: true }),
);
