import type { CurrentConfig } from "../../bridge/types";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../crosshairStore";
import { isOffText, isOnText, leadingInteger, leadingNumber } from "./configText";

/** The crosshair of a configuration read from the game's files. */
export function crosshairParamsFromConfig(config: CurrentConfig): CrosshairParams {
  const defaults = DEFAULT_CROSSHAIR_PARAMS;
  const { crosshair } = config;
  if (crosshair?.style == null) return { ...defaults };
  const raw = config.raw ?? {};
  const rawText = (name: string) => (Object.hasOwn(raw, name) ? raw[name] : null);
  return {
    ...defaults,
    style: leadingInteger(crosshair.style, defaults.style),
    alpha: leadingInteger(crosshair.alpha, defaults.alpha),
    color: leadingInteger(crosshair.color, defaults.color),
    size: leadingNumber(crosshair.size, defaults.size),
    gap: leadingNumber(crosshair.gap, defaults.gap),
    thickness: leadingNumber(crosshair.thickness, defaults.thickness),
    outlineThickness: leadingNumber(crosshair.outline_thickness, defaults.outlineThickness),
    dot: isOnText(crosshair.dot),
    outline: isOnText(crosshair.outline),
    tStyle: isOnText(crosshair.t_style),
    useAlpha: !isOffText(crosshair.use_alpha),
    colorR: leadingInteger(rawText("cl_crosshaircolor_r"), defaults.colorR),
    colorG: leadingInteger(rawText("cl_crosshaircolor_g"), defaults.colorG),
    colorB: leadingInteger(rawText("cl_crosshaircolor_b"), defaults.colorB),
    fixedCrosshairGap: leadingNumber(rawText("cl_fixedcrosshairgap"), defaults.fixedCrosshairGap),
  };
}
