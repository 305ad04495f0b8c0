// Readings of the value texts found in the game's files. The game writes switches
// both as "1"/"0" and as "true"/"false", so both spellings count.

const lower = (text: string) => text.toLowerCase();

/** "1" or "true" (any case). */
export const isOnText = (text: string | null | undefined): boolean =>
  text != null && (text === "1" || lower(text) === "true");

/** "0" or "false" (any case). */
export const isOffText = (text: string | null | undefined): boolean =>
  text != null && (text === "0" || lower(text) === "false");

/** The decimal number at the start of the text (leading blanks allowed); the fallback otherwise. */
export function leadingNumber(text: string | null | undefined, fallback: number): number {
  if (text == null) return fallback;
  const value = Number.parseFloat(text);
  return Number.isFinite(value) ? value : fallback;
}

/** The decimal integer at the start of the text (after blanks and a sign); the fallback otherwise. */
export function leadingInteger(text: string | null | undefined, fallback: number): number {
  if (text == null) return fallback;
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) ? value : fallback;
}
