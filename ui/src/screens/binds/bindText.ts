// How keys and commands are compared and written: trimmed, and for commands one blank per run.

/** The key as the block writes it: trimmed, lower case. */
export function normalizeBindKey(key: string): string {
  return key.trim().toLowerCase();
}

/** The command trimmed, every inner run of white space reduced to one blank. */
export function normalizeBindAction(command: string): string {
  return command.trim().replace(/\s+/g, " ");
}

/**
 * False for a text that cannot stand between the double quotes of a written line: the game's
 * reader and ours read no escapes, so a quote would end it and a line break or other control
 * character would cut or change the line.
 */
export function isWritableCfgText(text: string): boolean {
  return !/["\p{Cc}]/u.test(text);
}

/** True when the text holds one of the words, bounded by edges or by characters other than A-Z, a-z, 0-9, _. */
export function containsWholeWord(text: string, words: readonly string[]): boolean {
  const pattern = new RegExp(`(?:^|[^A-Za-z0-9_])(?:${words.join("|")})(?![A-Za-z0-9_])`, "i");
  return pattern.test(text);
}

const collator = new Intl.Collator();

/** Keys in the interface's collation, not code-unit order. */
export const compareKeys = (a: string, b: string): number => collator.compare(a, b);
