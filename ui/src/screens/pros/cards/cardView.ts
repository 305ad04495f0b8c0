// What a card shows, copies and loads, and the page address it is refreshed from.

import { cvarLine, type CvarValue } from "../../../autoexec/cvarLine";
import { CUSTOM_CROSSHAIR_COLOR } from "../../../preview/colors";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../../../stores/crosshairStore";
import { proSettingsSite } from "../proSettingsSite";
import type { ProCard, ProCrosshair } from "./proCard";

/** Ids whose page slug is not what the rule gives; none today. */
const SLUG_OVERRIDES: ReadonlyMap<string, string> = new Map();

export function proCardSlug(card: Pick<ProCard, "id">): string {
  return SLUG_OVERRIDES.get(card.id) ?? card.id.toLowerCase().replace(/[^a-z0-9]+/g, "");
}

export function proCardPageUrl(card: Pick<ProCard, "id">): string {
  return `${proSettingsSite().playersBase}${proCardSlug(card)}/`;
}

/** dpi × sensitivity, rounded half up. */
export function cardEdpi(card: ProCard): number {
  return Math.round(card.mouse.dpi * card.mouse.sensitivity);
}

export function cardCrosshairParams(card: ProCard): CrosshairParams {
  const c = card.crosshair;
  return {
    style: c.style,
    size: c.size,
    gap: c.gap,
    thickness: c.thickness,
    dot: c.dot,
    color: c.color,
    // Absent on most cards: the store's custom colour, so the constructor never holds a hole.
    colorR: c.colorR ?? DEFAULT_CROSSHAIR_PARAMS.colorR,
    colorG: c.colorG ?? DEFAULT_CROSSHAIR_PARAMS.colorG,
    colorB: c.colorB ?? DEFAULT_CROSSHAIR_PARAMS.colorB,
    alpha: c.alpha,
    outline: c.outline,
    outlineThickness: c.outlineThickness ?? 1,
    tStyle: c.tStyle,
    useAlpha: c.useAlpha,
    fixedCrosshairGap: 3,
  };
}

export type CvarSetting = readonly [string, CvarValue];

/** Shape, size and colour: how both the autoexec and the copied commands begin. */
export function crosshairShapeSettings(c: ProCrosshair): CvarSetting[] {
  const custom: CvarSetting[] =
    c.color === CUSTOM_CROSSHAIR_COLOR
      ? [
          ["cl_crosshaircolor_r", c.colorR ?? 255],
          ["cl_crosshaircolor_g", c.colorG ?? 140],
          ["cl_crosshaircolor_b", c.colorB ?? 0],
        ]
      : [];
  return [
    ["cl_crosshairstyle", c.style],
    ["cl_crosshairsize", c.size],
    ["cl_crosshairgap", c.gap],
    ["cl_crosshairthickness", c.thickness],
    ["cl_crosshairdot", c.dot],
    ["cl_crosshaircolor", c.color],
    ...custom,
  ];
}

export const settingLine = ([name, value]: CvarSetting) => cvarLine(name, value);

/** The crosshair commands the dialog copies, one per line. */
export function crosshairCvarText(card: ProCard): string {
  const c = card.crosshair;
  const settings: CvarSetting[] = [
    ...crosshairShapeSettings(c),
    ["cl_crosshairalpha", c.alpha],
    ["cl_crosshair_drawoutline", c.outline],
    ["cl_crosshair_t", c.tStyle],
    ["cl_crosshairusealpha", c.useAlpha],
  ];
  return settings.map(settingLine).join("\n");
}
