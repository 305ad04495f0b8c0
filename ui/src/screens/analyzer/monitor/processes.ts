import type { ProcessInfo } from "../../../bridge/types";

/** Rows of the top-by-processor list. */
export const TOP_PROCESS_ROWS = 12;

export const interferers = (processes: readonly ProcessInfo[]) => processes.filter((process) => process.is_known_interferer);

export const topByCpu = (processes: readonly ProcessInfo[]) => processes.slice(0, TOP_PROCESS_ROWS);

/** A process's bar and share: red above 20 %, orange above 10 %, else grey. */
export function processColor(cpuPct: number): string {
  if (cpuPct > 20) return "#ef4444";
  if (cpuPct > 10) return "#f97316";
  return "#6b7280";
}
