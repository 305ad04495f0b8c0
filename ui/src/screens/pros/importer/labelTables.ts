// Page labels of the video settings and the HUD colour, as the stores number them.
// A label is looked up lower-cased and untrimmed; one not in its table applies nothing.

import type { ProLabels } from "../../../stores/gameSettings/settingDescriptor";
import { isWholeDecimal, lookup, msaaSamplesFromLabel } from "../fields/rawFields";

type Table = Readonly<Record<string, number>>;

export const SHADOW_QUALITY: Table = { "very low": 0, low: 1, medium: 2, high: 3, "very high": 4 };
export const QUALITY: Table = { low: 0, medium: 1, high: 2, "very high": 3 };
export const TEXTURE_FILTERING: Table = {
  bilinear: 0,
  trilinear: 1,
  "anisotropic 2x": 2,
  "anisotropic 4x": 3,
  "anisotropic 8x": 4,
  "anisotropic 16x": 5,
};
export const LOW_LATENCY: Table = { disabled: 0, enabled: 1, "enabled + boost": 2, "enabled+boost": 2 };
export const DISPLAY_MODE: Table = { fullscreen: 1, windowed: 0, "fullscreen windowed": 2, borderless: 2 };
export const ASPECT_RATIO: Table = { "4:3": 0, "16:9": 1, "16:10": 2, "21:9": 3 };

const HUD_COLORS: Table = {
  "team color": 0,
  white: 1,
  "light blue": 2,
  blue: 3,
  purple: 4,
  red: 5,
  orange: 6,
  yellow: 7,
  green: 8,
  teal: 9,
  pink: 10,
};

export function labelValue(table: Table, text: string | undefined): number | undefined {
  return lookup(table, text?.toLowerCase());
}

/** cl_hud_color from a page text: a number from 0 to 10 or a colour name; anything else 0. */
export function hudColorIndex(text: string): number {
  const key = text.trim().toLowerCase();
  if (key === "") return 0;
  if (isWholeDecimal(key)) {
    const value = Number(key);
    if (value >= 0 && value <= 10) return Math.round(value);
  }
  return lookup(HUD_COLORS, key) ?? 0;
}

/** The reading of a labelled page text, by the name a setting's descriptor gives its labels. */
export const LABEL_READERS: Readonly<Record<ProLabels, (text: string | undefined) => number | undefined>> = {
  shadowQuality: (text) => labelValue(SHADOW_QUALITY, text),
  quality: (text) => labelValue(QUALITY, text),
  textureFiltering: (text) => labelValue(TEXTURE_FILTERING, text),
  lowLatency: (text) => labelValue(LOW_LATENCY, text),
  displayMode: (text) => labelValue(DISPLAY_MODE, text),
  aspectRatio: (text) => labelValue(ASPECT_RATIO, text),
  msaa: msaaSamplesFromLabel,
  hudColor: (text) => (text ? hudColorIndex(text) : undefined),
};
