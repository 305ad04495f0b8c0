import type { RealtimeStats, SessionData, SessionFrame, SessionInfo } from "../../../bridge/types";

export const stats = (overrides: Partial<RealtimeStats> = {}): RealtimeStats => ({
  cpu_usage_percent: 42.4,
  cpu_freq_mhz: 4700,
  cpu_temp_celsius: 61.6,
  ram_used_mb: 16384,
  ram_total_mb: 32768,
  ram_usage_percent: 50,
  gpu_usage_percent: 88.5,
  gpu_temp_celsius: 70.2,
  gpu_vram_used_mb: 6144,
  gpu_vram_total_mb: 12288,
  disk_read_mbps: 12.6,
  disk_write_mbps: 3.4,
  nvme_temp_celsius: 44,
  pagefile_used_mb: 512,
  pagefile_total_mb: 4096,
  timestamp_ms: 1_700_000_000_000,
  ...overrides,
});

export const frame = (elapsed_ms: number, overrides: Partial<SessionFrame> = {}): SessionFrame => ({
  elapsed_ms,
  frame_time_ms: 5,
  cpu_pct: 40,
  gpu_pct: 80,
  disk_read_mbps: 2,
  nvme_temp: 44,
  is_stutter: false,
  stutter_cause: "none",
  stutter_reason: null,
  ...overrides,
});

export const sessionInfo = (overrides: Partial<SessionInfo> = {}): SessionInfo => ({
  id: "session_1700000000000",
  started_at: 1_700_000_000_000,
  duration_ms: 30_000,
  frame_count: 30,
  stutter_count: 0,
  micro_stutter_count: 0,
  avg_cpu_pct: 40.4,
  avg_gpu_pct: 80.6,
  max_cpu_pct: 70,
  max_gpu_pct: 95,
  peak_ram_mb: 18_000,
  p99_frame_ms: 9,
  max_frame_ms: 12,
  jitter_ms: 1.4,
  stutter_causes: {},
  peak_disk_read_mbps: 0,
  avg_nvme_temp: null,
  ...overrides,
});

export const session = (info: Partial<SessionInfo>, frames: SessionFrame[]): SessionData => ({
  info: sessionInfo({ frame_count: frames.length, ...info }),
  frames,
});
