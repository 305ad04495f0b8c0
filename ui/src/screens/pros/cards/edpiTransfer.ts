// Carrying a pro's eDPI over to the player's own mouse DPI.

export const DPI_PRESETS = [400, 800, 1000, 1600, 3200] as const;
export const MIN_SENSITIVITY = 0.1;
export const MAX_SENSITIVITY = 10;

/** A typed DPI as a whole number; unreadable or 0 gives 1, never less than 1. */
export function typedDpi(text: string): number {
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) && value !== 0 ? Math.max(1, value) : 1;
}

/** The sensitivity that keeps the eDPI at the chosen DPI, to four decimals (halves up). */
export function transferredSensitivity(edpi: number, dpi: number): number {
  return Math.round((edpi / dpi) * 10000) / 10000;
}

export type TransferVerdict = "ok" | "tooLow" | "tooHigh";

export function transferVerdict(sensitivity: number): TransferVerdict {
  if (sensitivity < MIN_SENSITIVITY) return "tooLow";
  if (sensitivity > MAX_SENSITIVITY) return "tooHigh";
  return "ok";
}
