// Keeps the turn speed when the mouse's DPI changes.

export const MIN_SENSITIVITY = 0.1;
export const MAX_SENSITIVITY = 10;

export interface DpiConversion {
  /** Rounded to four decimals. */
  sensitivity: number;
  /** Trailing zeros and a trailing point removed; "0" when nothing is left. */
  text: string;
  valid: boolean;
}

/** Plain decimals without trailing zeros. */
export function trimmedDecimals(value: number, decimals: number): string {
  const text = value.toFixed(decimals);
  const trimmed = text.includes(".") ? text.replace(/0+$/, "").replace(/\.$/, "") : text;
  return trimmed === "" || trimmed === "-0" || trimmed === "-" ? "0" : trimmed;
}

export function convertSensitivity(sensitivity: number, currentDpi: number, newDpi: number): DpiConversion {
  const raw = (sensitivity * currentDpi) / newDpi;
  const rounded = Number.isFinite(raw) ? Math.round(raw * 10_000) / 10_000 : 0;
  const valid = currentDpi > 0 && newDpi > 0 && rounded >= MIN_SENSITIVITY && rounded <= MAX_SENSITIVITY;
  return { sensitivity: rounded, text: trimmedDecimals(rounded, 4), valid };
}

/** A DPI box's text as a whole number of at least 1; 1 when it cannot be read. */
export function dpiFromText(text: string): number {
  const whole = Math.trunc(Number.parseFloat(text));
  return Number.isFinite(whole) ? Math.max(1, whole) : 1;
}
