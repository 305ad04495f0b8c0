import { HUD_TABLE, type HudSettings } from "../stores/gameSettings/sections";
import type { SettingDescriptor } from "../stores/gameSettings/settingDescriptor";
import { hudColorEntry } from "./colors";

export const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

/** The factors both preview HUDs derive from the HUD settings. */
export interface HudFactors {
  /** HUD scale relative to its default. */
  scale: number;
  /** Radar scale relative to its default. */
  radar: number;
  /** Background opacity, 0 to 1. */
  background: number;
  compact: boolean;
}

/** The value held to the range of its setting's control. */
const withinRange = (setting: SettingDescriptor<number>, value: number) => clamp(value, setting.range!.min, setting.range!.max);

export function hudFactors(hud: HudSettings): HudFactors {
  return {
    scale: withinRange(HUD_TABLE.scale, hud.scale) / HUD_TABLE.scale.default,
    radar: withinRange(HUD_TABLE.radarScale, hud.radarScale) / HUD_TABLE.radarScale.default,
    background: withinRange(HUD_TABLE.backgroundAlpha, hud.backgroundAlpha),
    compact: hud.healthAmmoStyle === 1,
  };
}

/** What a stage HUD look draws: colour, factors and the three optional elements. */
export interface StageHudLook extends HudFactors {
  color: string;
  showBomb: boolean;
  showLoadout: boolean;
  showTargetId: boolean;
}

/** Without HUD settings: the look's own colour, scale and radar 1, background 0.45, everything shown. */
export function stageHudLook(hud: HudSettings | undefined, fallbackColor: string): StageHudLook {
  if (!hud) {
    return { color: fallbackColor, scale: 1, radar: 1, background: 0.45, compact: false, showBomb: true, showLoadout: true, showTargetId: true };
  }
  return {
    ...hudFactors(hud),
    color: hudColorEntry(hud.color).swatch,
    showBomb: hud.showBombUnderRadar !== false,
    showLoadout: hud.showLoadout !== false,
    showTargetId: hud.showTargetId !== false,
  };
}
