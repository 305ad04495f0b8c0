// Every area's phrases. Only English mode needs them, so phrases.ts loads this module on demand
// as a chunk of its own.

import { phraseBookOf, type PhraseFile } from "./phraseBook";

export const ALL_PHRASES = phraseBookOf(import.meta.glob<PhraseFile>("./phrases/*.ts", { eager: true }));
