// The crosshair colours the game draws and the HUD colour table (cl_hud_color values).

/** Colours 0 to 4; 5 is the custom colour, anything else draws as colour 1. */
const CROSSHAIR_COLORS = [
  "#ff2d2d",
  "#00ff00",
  "#ffff00",
  "#4d6bff",
  "#00ffff",
] as const;

export const CUSTOM_CROSSHAIR_COLOR = 5;
const DEFAULT_CUSTOM_RGB = [255, 140, 0] as const;
/** The default custom colour as a swatch. */
export const DEFAULT_CUSTOM_SWATCH = "#ff8c00";

export interface HudColorEntry {
  value: number;
  label: string;
  swatch: string;
}

export const HUD_COLORS: readonly HudColorEntry[] = [
  { value: 0, label: "Team Color", swatch: "#d9d2b6" },
  { value: 1, label: "White", swatch: "#f4f6f8" },
  { value: 2, label: "Light Blue", swatch: "#4fc3ff" },
  { value: 3, label: "Blue", swatch: "#5f7cff" },
  { value: 4, label: "Purple", swatch: "#b765ff" },
  { value: 5, label: "Red", swatch: "#ff544f" },
  { value: 6, label: "Orange", swatch: "#ff9b2f" },
  { value: 7, label: "Yellow", swatch: "#ffe15c" },
  { value: 8, label: "Green", swatch: "#58e36f" },
  { value: 9, label: "Teal", swatch: "#2be0c7" },
  { value: 10, label: "Pink", swatch: "#ff78c8" },
];

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

function channel(value: number | null | undefined, fallback: number): number {
  if (value === null || value === undefined || Number.isNaN(value)) return fallback;
  return clamp(Math.round(value), 0, 255);
}

/** CSS colour of a crosshair colour number and its custom components. */
export function crosshairColor(
  color: number,
  colorR?: number | null,
  colorG?: number | null,
  colorB?: number | null,
): string {
  if (color === CUSTOM_CROSSHAIR_COLOR) {
    const [r, g, b] = [colorR, colorG, colorB].map((value, i) => channel(value, DEFAULT_CUSTOM_RGB[i]));
    return `rgb(${r}, ${g}, ${b})`;
  }
  return CROSSHAIR_COLORS[color as 0 | 1 | 2 | 3 | 4] ?? CROSSHAIR_COLORS[1];
}

/** The HUD colour entry of a value, rounded and clamped to the table; the first entry when it has none. */
export function hudColorEntry(value: number): HudColorEntry {
  return HUD_COLORS[clamp(Math.round(value), 0, HUD_COLORS.length - 1)] ?? HUD_COLORS[0];
}
