import type { OptimizationStatus } from "../../bridge/types";
import { OPTIMIZER_TWEAKS, type TweakKey } from "./optimizerTweaks";

/**
 * Whether a tweak is in effect. The scheduling field reports that hardware
 * scheduling is on, so its card is in effect while the field is false.
 */
export function isTweakInEffect(key: TweakKey, status: OptimizationStatus | null): boolean {
  if (!status) return false;
  return key === "hardware_accelerated_gpu_scheduling" ? status[key] === false : status[key] === true;
}

export interface EffectShare {
  inEffect: number;
  total: number;
  percent: number;
  colour: string;
  verdict: string;
}

export function effectShare(status: OptimizationStatus | null): EffectShare {
  const total = OPTIMIZER_TWEAKS.length;
  const inEffect = OPTIMIZER_TWEAKS.filter((card) => isTweakInEffect(card.key, status)).length;
  const percent = Math.round((inEffect / total) * 100);
  if (percent >= 80) return { inEffect, total, percent, colour: "#22c55e", verdict: "Система хорошо оптимизирована для CS2" };
  if (percent >= 50) return { inEffect, total, percent, colour: "#eab308", verdict: "Есть незакрытые источники фризов" };
  return { inEffect, total, percent, colour: "#ef4444", verdict: "Большинство источников фризов не устранены" };
}

/** Local day, month, hour and minute of a rollback file, without the year, written in the locale. */
export function formatBackupTime(unixSeconds: number, locale = "ru-RU"): string {
  return new Date(unixSeconds * 1000).toLocaleString(locale, {
    day: "2-digit",
    month: "2-digit",
    hour: "2-digit",
    minute: "2-digit",
  });
}
