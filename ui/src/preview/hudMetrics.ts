import type { HudSettings } from "../stores/gameSettings/sections";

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
