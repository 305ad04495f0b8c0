// The fixed choices of the crosshair tab: shapes, styles, swatches and popular presets.

import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../../../../stores/crosshairStore";
import type { SettingRange } from "../../../../stores/gameSettings/settingDescriptor";

export const SIMPLE_SHAPES = [
  { label: "Static", style: 4 },
  { label: "Dynamic", style: 3 },
  { label: "Default", style: 1 },
  { label: "Classic+", style: 5 },
] as const;

const STYLE_NAMES = ["Default", "Default Static", "Classic", "Classic Dynamic", "Classic Static", "Classic +"];

/** The advanced style buttons: the style number and the last word of its name. */
export const STYLE_BUTTONS = STYLE_NAMES.map((name, style) => ({ style, label: `${style}: ${name.split(" ").at(-1)}` }));

export const COLOR_SWATCHES = [
  { color: 0, title: "Red", swatch: "#FF0000" },
  { color: 1, title: "Green", swatch: "#00FF00" },
  { color: 2, title: "Yellow", swatch: "#FFFF00" },
  { color: 3, title: "Blue", swatch: "#0000FF" },
  { color: 4, title: "Cyan", swatch: "#00FFFF" },
  { color: 5, title: "Orange (custom RGB)", swatch: "#ff8c00" },
] as const;

export interface CrosshairPreset {
  id: string;
  name: string;
  params: CrosshairParams;
}

const preset = (id: string, name: string, fields: Partial<CrosshairParams>): CrosshairPreset => ({
  id,
  name,
  params: { ...DEFAULT_CROSSHAIR_PARAMS, ...fields },
});

export const POPULAR_PRESETS: readonly CrosshairPreset[] = [
  preset("compact-green", "Compact Green", { style: 4, color: 1, size: 1.5, gap: -3, thickness: 0.5, dot: false, outline: false, alpha: 255 }),
  preset("thin-cyan", "Thin Cyan", { style: 4, color: 4, size: 2, gap: -2, thickness: 0.5, dot: false, outline: true, outlineThickness: 0.5, alpha: 230 }),
  preset("dot-yellow", "Dot Yellow", { style: 4, color: 2, size: 0, gap: -5, thickness: 1, dot: true, outline: true, outlineThickness: 1, alpha: 255 }),
  preset("classic-white", "Classic White", { style: 5, color: 0, size: 2.5, gap: -1, thickness: 1, dot: false, outline: true, outlineThickness: 1, alpha: 255 }),
];

type NumberParam = { [K in keyof CrosshairParams]: CrosshairParams[K] extends number ? K : never }[keyof CrosshairParams];

type SliderRange = SettingRange & { label: string };

const SLIDERS = {
  size: { label: "Размер", min: 0, max: 10, step: 0.5 },
  gap: { label: "Зазор", min: -10, max: 10, step: 0.5 },
  thickness: { label: "Толщина", min: 0, max: 5, step: 0.5 },
  outlineThickness: { label: "Толщина обводки", min: 0, max: 3, step: 0.5 },
  alpha: { label: "Прозрачность", min: 0, max: 255, step: 1, decimals: 0 },
} satisfies Partial<Record<NumberParam, SliderRange>>;

/** The crosshair's sliders: label and range; alpha is shown and written as a whole number. */
export const CROSSHAIR_SLIDERS: Readonly<Record<keyof typeof SLIDERS, SliderRange>> = SLIDERS;
