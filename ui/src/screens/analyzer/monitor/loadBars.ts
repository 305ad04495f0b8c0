import type { RealtimeStats } from "../../../bridge/types";
import { TEXTS } from "../analyzerTexts";

export interface LoadBarSpec {
  label: string;
  value: number;
  color: string;
}

/** Disk reads at this rate fill the disk bar and chart. */
export const DISK_FULL_SCALE_MBPS = 1000;

export const clampPercent = (value: number) => Math.min(100, Math.max(0, value));

/** High loads override the bar's own colour: red above 90, orange above 75, yellow above 50. */
export function loadBarColor(value: number, color: string): string {
  if (value > 90) return "#ef4444";
  if (value > 75) return "#f97316";
  if (value > 50) return "#eab308";
  return color;
}

export function loadBars(stats: RealtimeStats): LoadBarSpec[] {
  const bars: LoadBarSpec[] = [
    { label: "CPU", value: stats.cpu_usage_percent, color: "#f97316" },
    { label: "GPU", value: stats.gpu_usage_percent ?? 0, color: "#3b82f6" },
    { label: "RAM", value: stats.ram_usage_percent, color: "#a855f7" },
  ];
  const vramTotal = stats.gpu_vram_total_mb;
  if (vramTotal !== null && vramTotal !== 0) {
    bars.push({ label: "VRAM", value: ((stats.gpu_vram_used_mb ?? 0) / vramTotal) * 100, color: "#ec4899" });
  }
  bars.push({
    label: `${TEXTS.diskReadPrefix}${Math.round(stats.disk_read_mbps)}${TEXTS.mbps}`,
    value: (stats.disk_read_mbps / DISK_FULL_SCALE_MBPS) * 100,
    color: "#6366f1",
  });
  return bars;
}

export type TemperatureTone = "red" | "yellow" | "green";

/** The NVMe line: red (throttling) above 70 °C, yellow above 60. */
export function nvmeTone(celsius: number): TemperatureTone {
  if (celsius > 70) return "red";
  if (celsius > 60) return "yellow";
  return "green";
}
