// What a typed number becomes once committed: read, snapped to the step, clamped and rounded.

export interface NumberRange {
  min: number;
  max: number;
  step: number;
}

/** Digits after the point of the step's text; 0 for steps of 1 or more. */
export function stepDecimals(step: number): number {
  if (step >= 1) return 0;
  return String(step).split(".")[1]?.length ?? 0;
}

/** The committed number, or null when the text is no finite number (the current value stays). */
export function commitNumberText(text: string, { min, max, step }: NumberRange): number | null {
  const trimmed = text.trim().replace(",", ".");
  const typed = trimmed === "" ? Number.NaN : Number(trimmed);
  if (!Number.isFinite(typed)) return null;
  const snapped = step > 0 ? Math.round(typed / step) * step : typed;
  const clamped = Math.min(max, Math.max(min, snapped));
  return Number(clamped.toFixed(stepDecimals(step)));
}

/** A number rounded to a count of decimals, as the editor writes slider values. */
export const roundTo = (value: number, decimals: number) => Number(value.toFixed(decimals));
