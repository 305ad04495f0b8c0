// What may enter the binds as a key name: the game's plain key names, never a text that
// could end the quoted key or the line it is written into.

export const KEY_NAME_MAX_LENGTH = 32;

/** One to 32 characters, none of them white space, a double quote or a control character. */
export function isPlainKeyName(key: string): boolean {
  return key.length > 0 && key.length <= KEY_NAME_MAX_LENGTH && !/[\s"\p{Cc}]/u.test(key);
}

/** The entries with plain key names, and the keys refused. */
export function splitPlainKeys(binds: Readonly<Record<string, string>>): {
  accepted: Record<string, string>;
  refused: string[];
} {
  const accepted: Record<string, string> = {};
  const refused: string[] = [];
  for (const [key, command] of Object.entries(binds)) {
    if (isPlainKeyName(key)) accepted[key] = command;
    else refused.push(key);
  }
  return { accepted, refused };
}
