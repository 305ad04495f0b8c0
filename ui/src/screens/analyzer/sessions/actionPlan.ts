import type { OptimizationStatus, SessionInfo } from "../../../bridge/types";
import { TWEAK_SHORT_LABELS } from "./sessionTexts";

export type TweakKey = keyof OptimizationStatus;

/** The optimizer tweaks that address each stutter cause, most relevant first. */
export const CAUSE_TWEAK_MAP: Readonly<Record<string, readonly TweakKey[]>> = {
  os_jitter: ["timer_resolution_optimized", "cpu_parking_disabled", "high_performance_power_plan", "mpo_disabled"],
  cpu_spike: ["cpu_parking_disabled", "cs2_high_priority", "game_mode_enabled", "game_bar_disabled", "steam_recording_disabled"],
  gpu_stall: ["hardware_accelerated_gpu_scheduling", "nvidia_performance_mode", "fullscreen_optimizations_disabled", "mpo_disabled"],
  ssd_io_stall: ["superfetch_disabled"],
  os_background: ["superfetch_disabled", "game_mode_enabled", "steam_recording_disabled"],
  pagefile_hit: ["superfetch_disabled", "game_mode_enabled"],
  vram_pressure: ["hardware_accelerated_gpu_scheduling"],
  starter: ["superfetch_disabled", "timer_resolution_optimized"],
};

export interface PlannedTweak {
  key: TweakKey;
  total: number;
}

/** Tweaks weighted by the stutters they address, highest first; ties keep the order first met. */
export function planTweaks(causes: SessionInfo["stutter_causes"]): PlannedTweak[] {
  const totals = new Map<TweakKey, number>();
  for (const [cause, count] of Object.entries(causes as Record<string, number>)) {
    if (cause === "none" || count === 0 || !Object.hasOwn(CAUSE_TWEAK_MAP, cause)) continue;
    for (const key of CAUSE_TWEAK_MAP[cause]) totals.set(key, (totals.get(key) ?? 0) + count);
  }
  return [...totals].map(([key, total]) => ({ key, total })).sort((a, b) => b.total - a.total);
}

export function tweakShortLabel(key: string): string {
  return Object.hasOwn(TWEAK_SHORT_LABELS, key) ? TWEAK_SHORT_LABELS[key as keyof typeof TWEAK_SHORT_LABELS] : key;
}
