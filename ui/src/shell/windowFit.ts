import type { Monitor } from "../bridge/host";

export const DEFAULT_SIZE = { width: 1360, height: 860 } as const;
export const MINIMUM_SIZE = { width: 1120, height: 600 } as const;
export const WORK_AREA_MARGIN = 48;

export interface LogicalSize {
  width: number;
  height: number;
}

/** The monitor's work area in logical pixels; the default size when nothing is known. */
export function logicalWorkArea(monitor: Monitor | null): LogicalSize {
  if (!monitor) return { ...DEFAULT_SIZE };
  const scale = monitor.scaleFactor || 1;
  return {
    width: Math.trunc(monitor.workArea.size.width / scale),
    height: Math.trunc(monitor.workArea.size.height / scale),
  };
}

/** Window size that fits the work area less the margin, clamped between minimum and default. */
export function fittedWindowSize(workArea: LogicalSize): LogicalSize {
  const clamp = (available: number, min: number, max: number) =>
    Math.min(max, Math.max(min, available - WORK_AREA_MARGIN));
  return {
    width: clamp(workArea.width, MINIMUM_SIZE.width, DEFAULT_SIZE.width),
    height: clamp(workArea.height, MINIMUM_SIZE.height, DEFAULT_SIZE.height),
  };
}
