import type { HudSettings } from "../stores/gameSettings/sections";
import { hudColorEntry } from "./colors";

export const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

/** The factors both preview HUDs derive from the HUD settings. */
export interface HudFactors {
  /** HUD scale relative to the default 0.85. */
  scale: number;
  /** Radar scale relative to the default 0.35. */
  radar: number;
  /** Background opacity, 0 to 1. */
  background: number;
  compact: boolean;
}

export function hudFactors(hud: HudSettings): HudFactors {
  return {
    scale: clamp(hud.scale, 0.5, 0.95) / 0.85,
    radar: clamp(hud.radarScale, 0.25, 1) / 0.35,
    background: clamp(hud.backgroundAlpha, 0, 1),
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
