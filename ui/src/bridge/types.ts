// Shapes of the back end's answers, as the commands write them (snake_case keys,
// absent values as null). The bridge neither checks nor converts them.

// Game files
export interface SteamProfile {
  steam_id: string;
  userdata_cfg_path: string;
  last_modified_unix: number | null;
}

export interface Cs2Installation {
  found: boolean;
  install_path: string | null;
  cfg_path: string | null;
  userdata_cfg_path: string | null;
  steam_id: string | null;
  steam_profiles: SteamProfile[];
}

type Texts<K extends string> = { [key in K]: string | null };

export type CrosshairConfig = Texts<
  | "style"
  | "size"
  | "gap"
  | "thickness"
  | "dot"
  | "color"
  | "alpha"
  | "outline"
  | "outline_thickness"
  | "t_style"
  | "use_alpha"
  | "share_code"
>;

export type VideoConfig = Texts<
  | "resolution_width"
  | "resolution_height"
  | "refresh_rate"
  | "display_mode"
  | "aspect_ratio_mode"
  | "vsync"
  | "shader_quality"
  | "texture_filter_quality"
  | "msaa_samples"
  | "cmaa_enable"
  | "shadow_quality"
  | "texture_detail"
  | "particle_detail"
  | "ao_detail"
  | "fsr_detail"
  | "low_latency"
  | "cpu_level"
  | "gpu_level"
  | "gpu_mem_level"
  | "high_dpi"
  | "no_window_border"
>;

export type HudConfig = Texts<"color" | "scale" | "safezone_x" | "safezone_y" | "radar_scale" | "radar_rotate">;

export interface CurrentConfig {
  crosshair: CrosshairConfig;
  binds: Record<string, string>;
  video: VideoConfig;
  hud: HudConfig;
  raw: Record<string, string>;
}

export interface VideoConfigInput {
  resolution_width?: number | null;
  resolution_height?: number | null;
  refresh_rate?: number | null;
  display_mode?: number | null;
  aspect_ratio_mode?: number | null;
  vsync?: number | null;
  shader_quality?: number | null;
  texture_filter_quality?: number | null;
  msaa_samples?: number | null;
  cmaa_enable?: boolean | null;
  shadow_quality?: number | null;
  texture_detail?: number | null;
  particle_detail?: number | null;
  ao_detail?: number | null;
  fsr_detail?: number | null;
  low_latency?: number | null;
  cpu_level?: number | null;
  gpu_level?: number | null;
  gpu_mem_level?: number | null;
  high_dpi?: boolean | null;
}

export interface BackupFileInfo {
  filename: string;
  path: string;
  size_bytes: number;
  created_at: string;
}

export interface ConfigChangedPayload {
  file: string;
  kind: string;
}

// Hardware
export interface SystemInfo {
  cpu: { brand: string; cores: number; logical_processors: number; frequency_mhz: number };
  gpus: { model: string; vram_mb: number | null; driver_version: string | null }[];
  ram: { total_mb: number; available_mb: number };
  os: { name: string; version: string; arch: string };
}

export interface CpuProfile {
  model: string;
  architecture: string;
  x3d_chiplet_layout: string;
  recommended_ram_gen: string;
  cores: number;
  logical: number;
  base_clock_mhz: number;
  current_max_clock_mhz: number;
  expected_boost_mhz: number;
  recommended_ram_mhz: number;
  boost_deficit_mhz: number;
  is_x3d: boolean;
  x3d_advice: string[];
}

export interface RamModule {
  slot: string;
  mem_type: string;
  manufacturer: string;
  size_mb: number;
  speed_mhz: number;
  configured_mhz: number;
  part_number: string;
  cas_latency_ns: number;
}

export interface RamAnalysis {
  modules: RamModule[];
  total_mb: number;
  channel_mode: string;
  running_mhz: number;
  xmp_rated_mhz: number;
  xmp_enabled: boolean;
  mem_type: string;
  fabric_ratio: string;
  access_latency_ns: number;
}

export interface StorageDevice {
  model: string;
  interface: string;
  size_gb: number;
  health: "Good" | "Warning" | "Critical" | "Unknown";
  temp_celsius: number | null;
  is_system_drive: boolean;
}

export interface GpuProfile {
  model: string;
  driver_version: string;
  vram_tier: string;
  vram_mb: number;
  vram_ok_for_cs2: boolean;
}

export type Severity = "critical" | "warning" | "info" | "ok";

export interface HardwareIssue {
  severity: Severity;
  component: string;
  title: string;
  description: string;
  fixes: string[];
}

export interface HardwareAnalysis {
  cpu: CpuProfile;
  ram: RamAnalysis;
  storage: StorageDevice[];
  gpu: GpuProfile | null;
  issues: HardwareIssue[];
  score: number;
  summary: string;
}

export interface VideoRecommendation {
  config: VideoConfigInput;
  preset_name: string;
  reasons: { setting: string; value: string; reason: string }[];
  warnings: string[];
}

// Monitor and sessions
export interface RealtimeStats {
  cpu_usage_percent: number;
  cpu_freq_mhz: number;
  cpu_temp_celsius: number | null;
  ram_used_mb: number;
  ram_total_mb: number;
  ram_usage_percent: number;
  gpu_usage_percent: number | null;
  gpu_temp_celsius: number | null;
  gpu_vram_used_mb: number | null;
  gpu_vram_total_mb: number | null;
  disk_read_mbps: number;
  disk_write_mbps: number;
  nvme_temp_celsius: number | null;
  pagefile_used_mb: number;
  pagefile_total_mb: number;
  timestamp_ms: number;
}

export interface ProcessInfo {
  pid: number;
  name: string;
  cpu_pct: number;
  ram_mb: number;
  is_known_interferer: boolean;
  interferer_reason: string | null;
}

export type BottleneckKind = "cpu" | "gpu" | "ram" | "vram" | "thermal_cpu" | "thermal_gpu" | "balanced";

export interface CvarRecommendation {
  cvar: string;
  current_hint: string;
  recommended_value: string;
  reason: string;
}

export interface BottleneckReport {
  bottleneck: BottleneckKind;
  severity: number;
  title: string;
  description: string;
  recommendations: string[];
  cs2_settings: CvarRecommendation[];
}

export interface AnalysisIssue {
  severity: "critical" | "warning" | "info";
  category: string;
  title: string;
  description: string;
  fixes: string[];
}

export interface DeepAnalysisReport {
  health_score: number;
  critical_count: number;
  warning_count: number;
  info_count: number;
  summary: string;
  issues: AnalysisIssue[];
}

export type StutterCause =
  | "none"
  | "cpu_spike"
  | "gpu_stall"
  | "ssd_io_stall"
  | "pagefile_hit"
  | "nvme_thermal"
  | "thermal_cpu"
  | "thermal_gpu"
  | "vram_pressure"
  | "starter"
  | "os_background"
  | "os_jitter";

export interface SessionFrame {
  timestamp_ms: number;
  elapsed_ms: number;
  frame_time_ms: number;
  cpu_pct: number;
  gpu_pct: number | null;
  ram_pct: number;
  ram_used_mb: number;
  gpu_vram_used_mb: number | null;
  cpu_temp: number | null;
  gpu_temp: number | null;
  disk_read_mbps: number;
  disk_write_mbps: number;
  nvme_temp: number | null;
  pagefile_mb: number;
  is_stutter: boolean;
  stutter_cause: StutterCause;
  stutter_reason: string | null;
}

export interface SessionInfo {
  id: string;
  started_at: number;
  ended_at: number | null;
  duration_ms: number;
  frame_count: number;
  stutter_count: number;
  micro_stutter_count: number;
  avg_cpu_pct: number;
  avg_gpu_pct: number;
  max_cpu_pct: number;
  max_gpu_pct: number;
  peak_ram_mb: number;
  avg_frame_ms: number;
  p99_frame_ms: number;
  max_frame_ms: number;
  jitter_ms: number;
  stutter_causes: Partial<Record<StutterCause, number>>;
  peak_disk_read_mbps: number;
  avg_nvme_temp: number | null;
}

export interface SessionData {
  info: SessionInfo;
  frames: SessionFrame[];
}

// Optimizer
export interface TweakResult {
  name: string;
  success: boolean;
  message: string;
}

export interface OptimizationStatus {
  high_performance_power_plan: boolean;
  game_bar_disabled: boolean;
  game_mode_enabled: boolean;
  hardware_accelerated_gpu_scheduling: boolean;
  cs2_high_priority: boolean;
  nagle_algorithm_disabled: boolean;
  superfetch_disabled: boolean;
  cpu_parking_disabled: boolean;
  nvidia_performance_mode: boolean;
  fullscreen_optimizations_disabled: boolean;
  timer_resolution_optimized: boolean;
  mouse_acceleration_disabled: boolean;
  mpo_disabled: boolean;
  steam_recording_disabled: boolean;
}

export interface OptimizerBackupSummary {
  filename: string;
  path: string;
  label: string;
  created_at_unix: number;
}

// Pro-player import
export interface ProPlayerSettings {
  player_name: string;
  team: string;
  source_url: string;
  raw_fields: Record<string, string>;
  dpi: number | null;
  sensitivity: number | null;
  edpi: number | null;
  zoom_sensitivity: number | null;
  windows_sensitivity: number | null;
  polling_rate: number | null;
  crosshair_style: number | null;
  crosshair_size: number | null;
  crosshair_gap: number | null;
  crosshair_thickness: number | null;
  crosshair_dot: boolean | null;
  crosshair_color: number | null;
  crosshair_color_r: number | null;
  crosshair_color_g: number | null;
  crosshair_color_b: number | null;
  crosshair_alpha: number | null;
  crosshair_outline: boolean | null;
  crosshair_outline_thickness: number | null;
  crosshair_t_style: boolean | null;
  crosshair_use_alpha: boolean | null;
  crosshair_recoil: boolean | null;
  crosshair_share_code: string | null;
  fixed_crosshair_gap: number | null;
  resolution_w: number | null;
  resolution_h: number | null;
  aspect_ratio: string | null;
  display_mode: string | null;
  scaling_mode: string | null;
  viewmodel_fov: number | null;
  viewmodel_offset_x: number | null;
  viewmodel_offset_y: number | null;
  viewmodel_offset_z: number | null;
}
