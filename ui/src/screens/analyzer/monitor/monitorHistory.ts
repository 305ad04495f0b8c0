import type { RealtimeStats } from "../../../bridge/types";

/** Samples kept per chart: the last minute at one sample a second. */
export const HISTORY_LENGTH = 60;

/** The live charts' values, oldest first. */
export interface MonitorHistory {
  cpu: number[];
  gpu: number[];
  ram: number[];
  disk: number[];
  timestamps: number[];
}

export const EMPTY_HISTORY: MonitorHistory = { cpu: [], gpu: [], ram: [], disk: [], timestamps: [] };

const appended = (list: number[], value: number) => [...list, value].slice(-HISTORY_LENGTH);

export function appendSample(history: MonitorHistory, stats: RealtimeStats): MonitorHistory {
  return {
    cpu: appended(history.cpu, stats.cpu_usage_percent),
    gpu: appended(history.gpu, stats.gpu_usage_percent ?? 0),
    ram: appended(history.ram, stats.ram_usage_percent),
    disk: appended(history.disk, stats.disk_read_mbps),
    timestamps: appended(history.timestamps, stats.timestamp_ms),
  };
}
