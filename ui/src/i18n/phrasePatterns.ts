// Phrases with inserted values: a Russian template and its English form, the
// slots written {{name}}. Each file under phrases/ may export its `patterns`.
// A value is kept when it holds no Russian and translated when it does; a slot
// named data… holds the player's own text (a name, a path, an error) and keeps
// it as written when it has no English; a slot named list… holds items joined by
// ", " (commas inside parentheses belong to an item), each translated on its own.
// An English template agrees with a count through {{name:one|other}}: "one" when
// the slot's value is 1, "other" for any other value.

export type PatternList = ReadonlyArray<readonly [string, string]>;

export interface CompiledPattern {
  /** The longest fixed piece of the Russian template: a cheap test before the expression. */
  readonly anchor: string;
  /** How many characters of the template are fixed text. */
  readonly fixedLength: number;
  readonly expression: RegExp;
  readonly slots: readonly string[];
  readonly english: string;
}

const SLOT = /\{\{(\w+)\}\}/g;
const COUNTED = /\{\{(\w+):([^|}]*)\|([^}]*)\}\}/g;
const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** One template as an anchored expression; each slot takes at least one character. */
export function compilePattern(russian: string, english: string): CompiledPattern {
  const slots: string[] = [];
  const pieces: string[] = [];
  let source = "";
  let at = 0;
  for (const match of russian.matchAll(SLOT)) {
    const piece = russian.slice(at, match.index);
    pieces.push(piece);
    source += escaped(piece) + "([\\s\\S]+?)";
    slots.push(match[1]);
    at = match.index + match[0].length;
  }
  const last = russian.slice(at);
  pieces.push(last);
  source += escaped(last);
  const anchor = pieces.reduce((longest, piece) => (piece.length > longest.length ? piece : longest), "");
  const fixedLength = pieces.reduce((sum, piece) => sum + piece.length, 0);
  return { anchor, fixedLength, expression: new RegExp(`^${source}$`), slots, english };
}

/** The items of a list joined by ", ", split outside parentheses. */
export function listItems(text: string): string[] {
  const items: string[] = [];
  let depth = 0;
  let start = 0;
  for (let at = 0; at < text.length; at++) {
    const char = text[at];
    if (char === "(") depth++;
    else if (char === ")") depth = Math.max(0, depth - 1);
    else if (depth === 0 && text.startsWith(", ", at)) {
      items.push(text.slice(start, at));
      start = at + 2;
      at++;
    }
  }
  items.push(text.slice(start));
  return items;
}

/** Every item through `inner`, joined again; undefined when one cannot be taken. */
function joinedItems(text: string, inner: (value: string) => string | undefined): string | undefined {
  const items = listItems(text).map(inner);
  return items.every((item) => item !== undefined) ? items.join(", ") : undefined;
}

/** The more fixed text a template has, the more specific it is: "ожидается {{n}} МГц" before "{{n}} МГц". */
export const bySpecificity = (a: CompiledPattern, b: CompiledPattern) => b.fixedLength - a.fixedLength;

/**
 * The English form of `text` by the most specific pattern that matches it. Each value passes
 * through `inner`; a value it cannot take (undefined) rules that pattern out.
 */
export function applyPatterns(
  text: string,
  patterns: readonly CompiledPattern[],
  inner: (value: string) => string | undefined,
): string | undefined {
  for (const pattern of patterns) {
    if (!text.includes(pattern.anchor)) continue;
    const match = pattern.expression.exec(text);
    if (!match) continue;
    const values = new Map<string, string>();
    const taken = pattern.slots.every((slot, index) => {
      const written = match[index + 1];
      const value = slot.startsWith("list")
        ? joinedItems(written, inner)
        : (inner(written) ?? (slot.startsWith("data") ? written : undefined));
      if (value !== undefined) values.set(slot, value);
      return value !== undefined;
    });
    if (taken)
      return pattern.english
        .replace(COUNTED, (_, slot: string, one: string, other: string) => (values.get(slot) === "1" ? one : other))
        .replace(SLOT, (whole, slot: string) => values.get(slot) ?? whole);
  }
  return undefined;
}
