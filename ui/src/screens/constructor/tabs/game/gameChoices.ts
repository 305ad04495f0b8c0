// The fixed choices of the game tab.

import { NO_LIMIT } from "../../../../stores/gameSettings/sections";

/** 0 means no limit. */
export const FPS_LIMITS = [0, 64, 128, 240, 300, 400] as const;
export const fpsText = (fps: number) => (fps === 0 ? NO_LIMIT : String(fps));

export const NETWORK_RATES = [196608, 262144, 524288, 786432] as const;

/** A rate button's caption follows from its value. */
export function rateCaption(rate: number): string {
  if (rate >= 786432) return "MAX";
  if (rate >= 524288) return "512K";
  if (rate >= 262144) return "256K";
  return "192K";
}

export const INTERP_RATIOS = [1, 2] as const;
export const interpCaption = (ratio: number) => "interp_ratio " + ratio;

export const TEAM_ID_OVERHEAD_MODES = ["Выкл", "Всегда", "С оружием"] as const;
export const OBSERVER_CROSSHAIR_MODES = ["Выкл", "Тусклый", "Всегда"] as const;
export const PLAYER_VISIBILITY_MODES = ["visibility 0", "visibility 1"] as const;
