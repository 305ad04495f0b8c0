import type { SessionFrame } from "../../../bridge/types";

export const FRAME_CHART_WIDTH = 600;
export const FRAME_CHART_HEIGHT = 80;
/** A frame time above this multiple of the mean counts as a spike. */
export const SPIKE_FACTOR = 2.5;

export interface FrameTimeChart {
  points: { x: number; y: number; value: number }[];
  mean: number;
  meanY: number;
  thresholdY: number;
  spikes: { x: number; y: number }[];
}

/**
 * The frame-time line of a session. The first frame is left out: it has no
 * frame before it to time against. Null below two frames.
 */
export function frameTimeChart(frames: readonly SessionFrame[]): FrameTimeChart | null {
  if (frames.length < 2) return null;
  const values = frames.slice(1).map((frame) => frame.frame_time_ms);
  const scaleMax = Math.max(...values, 1);
  const mean = values.reduce((sum, value) => sum + value, 0) / values.length;
  const step = values.length > 1 ? FRAME_CHART_WIDTH / (values.length - 1) : FRAME_CHART_WIDTH;
  const yOf = (value: number) => FRAME_CHART_HEIGHT - Math.min(value / scaleMax, 1) * FRAME_CHART_HEIGHT;
  const points = values.map((value, index) => ({ x: index * step, y: yOf(value), value }));
  const threshold = SPIKE_FACTOR * mean;
  return {
    points,
    mean,
    meanY: yOf(mean),
    thresholdY: yOf(threshold),
    spikes: points.filter((point) => point.value > threshold).map(({ x, y }) => ({ x, y })),
  };
}
