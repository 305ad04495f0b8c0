import type { SessionData } from "../../../bridge/types";
import { causeStyle } from "./stutterCauseStyles";
import { formatDuration } from "./sessionFormat";

/** The first 90 seconds of a match, when the map's assets load. */
export const LOAD_PHASE_MS = 90_000;
const FRAME_SPAN_MS = 1000;
const MIN_WIDTH_PERCENT = 0.5;
const DISK_SCALE_FLOOR_MBPS = 100;

export interface TimelineBar {
  color: string;
  title: string;
}

export interface TimelineSegment {
  left: number;
  width: number;
  cpu: TimelineBar;
  gpu: TimelineBar;
  disk: TimelineBar & { height: number };
  stutter: TimelineBar | null;
}

/** Red above 90 %, orange above 75 %, else the lane's own colour. */
export function laneColor(value: number, calm: string): string {
  if (value > 90) return "#ef4444";
  if (value > 75) return "#f97316";
  return calm;
}

export function diskColor(mbps: number): string {
  if (mbps > 200) return "#ef4444";
  if (mbps > 80) return "#a855f7";
  return "#6366f1";
}

/** Height of a disk bar in percent of the strip: the bottom third at most, small reads still visible. */
export function diskBarHeight(mbps: number, scaleMax: number): number {
  const share = Math.min(mbps / scaleMax, 1);
  return Math.max(share * 33, share > 0.05 ? 4 : 0);
}

/** Every frame of a session placed on the strip, in percent of the session's duration. */
export function timelineSegments({ info, frames }: SessionData): TimelineSegment[] {
  // A session stopped at once has no duration; its frames sit at the start.
  const percentOf = (ms: number) => (info.duration_ms > 0 ? (ms / info.duration_ms) * 100 : 0);
  const diskMax = Math.max(DISK_SCALE_FLOOR_MBPS, ...frames.map((frame) => frame.disk_read_mbps));
  const width = Math.max(percentOf(FRAME_SPAN_MS), MIN_WIDTH_PERCENT);
  return frames.map((frame) => {
    const at = `t=${formatDuration(frame.elapsed_ms)}`;
    const gpu = frame.gpu_pct ?? 0;
    const cause = causeStyle(frame.stutter_cause);
    return {
      left: percentOf(frame.elapsed_ms),
      width,
      cpu: { color: laneColor(frame.cpu_pct, "#22c55e"), title: `${at} CPU:${Math.round(frame.cpu_pct)}%` },
      gpu: { color: laneColor(gpu, "#3b82f6"), title: `${at} GPU:${gpu}%` },
      disk: {
        color: diskColor(frame.disk_read_mbps),
        height: diskBarHeight(frame.disk_read_mbps, diskMax),
        title: `${at} Disk:${Math.round(frame.disk_read_mbps)} MB/s`,
      },
      stutter: frame.is_stutter ? { color: cause.color, title: `[${cause.label}] ${frame.stutter_reason ?? ""}` } : null,
    };
  });
}

/** Width of the load-phase band in percent, or null for sessions not longer than it. */
export const loadBandWidth = (durationMs: number) =>
  durationMs > LOAD_PHASE_MS ? (LOAD_PHASE_MS / durationMs) * 100 : null;
