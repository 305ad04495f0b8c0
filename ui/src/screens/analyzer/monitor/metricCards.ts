import type { RealtimeStats } from "../../../bridge/types";
import { TEXTS } from "../analyzerTexts";

/** What one metric card shows; absent parts are not drawn. */
export interface MetricCardContent {
  primary: string;
  secondary?: string;
  accent?: string;
}

const percent = (value: number) => `${Math.round(value)}%`;
const gigabytes = (megabytes: number) => (megabytes / 1024).toFixed(1);
/** A temperature chip, shown only for a reading that is present and not 0. */
const temperatureChip = (celsius: number | null) =>
  celsius !== null && celsius !== 0 ? `${Math.round(celsius)}${TEXTS.celsius}` : undefined;

export function processorCard(stats: RealtimeStats | null): MetricCardContent {
  if (!stats) return { primary: TEXTS.noValue };
  return {
    primary: percent(stats.cpu_usage_percent),
    secondary: `${stats.cpu_freq_mhz}${TEXTS.mhz}`,
    accent: temperatureChip(stats.cpu_temp_celsius),
  };
}

export function graphicsCard(stats: RealtimeStats | null): MetricCardContent {
  if (!stats) return { primary: TEXTS.notAvailable };
  const vramUsed = stats.gpu_vram_used_mb;
  return {
    primary: stats.gpu_usage_percent === null ? TEXTS.notAvailable : percent(stats.gpu_usage_percent),
    secondary:
      vramUsed === null
        ? undefined
        : `${TEXTS.vramPrefix}${gigabytes(vramUsed)}${TEXTS.of}${gigabytes(stats.gpu_vram_total_mb ?? 0)}${TEXTS.gb}`,
    accent: temperatureChip(stats.gpu_temp_celsius),
  };
}

export function memoryCard(stats: RealtimeStats | null): MetricCardContent {
  if (!stats) return { primary: TEXTS.noValue };
  return {
    primary: percent(stats.ram_usage_percent),
    secondary: `${gigabytes(stats.ram_used_mb)}${TEXTS.of}${gigabytes(stats.ram_total_mb)}${TEXTS.gb}`,
    accent: stats.pagefile_used_mb !== 0 ? `${TEXTS.pagefilePrefix}${stats.pagefile_used_mb}${TEXTS.mb}` : undefined,
  };
}

export function diskCard(stats: RealtimeStats | null): MetricCardContent {
  if (!stats) return { primary: TEXTS.noValue };
  return {
    primary: `${Math.round(stats.disk_read_mbps)}${TEXTS.mbps}`,
    secondary:
      stats.disk_write_mbps !== 0
        ? `${TEXTS.writePrefix}${Math.round(stats.disk_write_mbps)}${TEXTS.writeSuffix}`
        : undefined,
    accent: stats.nvme_temp_celsius !== null ? `${Math.round(stats.nvme_temp_celsius)}${TEXTS.celsius}` : undefined,
  };
}
