import { callOrSample } from "./invoke";
import { sampleConfig, sampleInstallation } from "./samples/game";
import { sampleHardwareAnalysis, sampleSystemInfo, sampleVideoRecommendation } from "./samples/hardware";
import {
  sampleBottleneckReport,
  sampleDeepAnalysis,
  sampleRealtimeStats,
  sampleSession,
  sampleTopProcesses,
} from "./samples/monitor";
import { sampleApplyAll, sampleOptimizationStatus, sampleTweak } from "./samples/optimizer";
import { sampleProPlayer } from "./samples/prosettings";
import type {
  BackupFileInfo,
  BottleneckReport,
  Cs2Installation,
  CurrentConfig,
  DeepAnalysisReport,
  HardwareAnalysis,
  OptimizationStatus,
  OptimizerBackupSummary,
  ProcessInfo,
  ProPlayerSettings,
  RealtimeStats,
  SessionData,
  SessionInfo,
  SystemInfo,
  TweakResult,
  VideoConfigInput,
  VideoRecommendation,
} from "./types";

const tweak = (command: string) => () => callOrSample<TweakResult>(command, {}, () => sampleTweak(command));
const none = () => null;

/** One operation per back-end command. Outside the desktop shell each answers a sample value. */
export const CommandBridge = {
  // Game files
  detectCs2: (folder?: string | null) =>
    callOrSample<Cs2Installation>("detect_cs2", { overridePath: folder ?? null }, sampleInstallation),
  readCurrentConfig: (cfgPath: string | null | undefined, userdataCfgPath: string | null | undefined) =>
    callOrSample<CurrentConfig>("read_current_config", { cfgPath, userdataCfgPath }, sampleConfig),
  writeAutoexec: (cfgPath: string, lines: string[]) =>
    callOrSample<string>("write_autoexec", { cfgPath, lines }, () => "mock/autoexec.cfg"),
  writeVideoConfig: (userdataCfgPath: string, config: VideoConfigInput) =>
    callOrSample<string>("write_video_config", { userdataCfgPath, config }, () => "mock/cs2_video.txt"),
  restoreBackup: (backupPath: string, cfgPath: string) =>
    callOrSample<null>("restore_backup", { backupPath, cfgPath }, none),
  listBackups: () => callOrSample<BackupFileInfo[]>("list_backups", {}, () => []),
  getCsLaunchOptions: (steamPath: string, steamId: string) =>
    callOrSample<string | null>("get_cs2_launch_options", { steamPath, steamId }, () => "-novid +exec autoexec (mock)"),
  setCsLaunchOptions: (steamPath: string, steamId: string, options: string) =>
    callOrSample<null>("set_cs2_launch_options", { steamPath, steamId, options }, none),
  checkSteamCloudSync: () => callOrSample<boolean>("check_steam_cloud_sync", {}, () => false),
  startCs2Watcher: (cfgPath: string, userdataCfgPath: string) =>
    callOrSample<null>("start_cs2_watcher", { cfgPath, userdataCfgPath }, none),
  stopCs2Watcher: () => callOrSample<null>("stop_cs2_watcher", {}, none),

  // Hardware
  getSystemInfo: () => callOrSample<SystemInfo>("get_system_info", {}, sampleSystemInfo),
  analyzeHardware: () => callOrSample<HardwareAnalysis>("analyze_hardware", {}, sampleHardwareAnalysis),
  recommendVideoSettings: (analysis: HardwareAnalysis) =>
    callOrSample<VideoRecommendation>("recommend_video_settings", { analysis }, sampleVideoRecommendation),

  // Monitor and sessions
  getRealtimeStats: () => callOrSample<RealtimeStats>("get_realtime_stats", {}, sampleRealtimeStats),
  getTopProcesses: () => callOrSample<ProcessInfo[]>("get_top_processes", {}, sampleTopProcesses),
  analyzeBottleneck: (stats: RealtimeStats) =>
    callOrSample<BottleneckReport>("analyze_bottleneck", { stats }, sampleBottleneckReport),
  deepAnalyze: (stats: RealtimeStats, processes: ProcessInfo[]) =>
    callOrSample<DeepAnalysisReport>("deep_analyze", { stats, processes }, sampleDeepAnalysis),
  startRecording: () => callOrSample<string>("start_recording", {}, () => `session_${Date.now()}`),
  recordFrame: (stats: RealtimeStats) => callOrSample<boolean>("record_frame", { stats }, () => false),
  stopRecording: () => callOrSample<SessionData>("stop_recording", {}, sampleSession),
  isRecording: () => callOrSample<boolean>("is_recording", {}, () => false),
  listSessions: () => callOrSample<SessionInfo[]>("list_sessions", {}, () => []),
  loadSession: (sessionId: string) =>
    callOrSample<SessionData>("load_session", { sessionId }, () => Promise.reject(new Error("mock"))),
  deleteSession: (sessionId: string) => callOrSample<null>("delete_session", { sessionId }, none),

  // Optimizer
  getOptimizationStatus: () =>
    callOrSample<OptimizationStatus>("get_optimization_status", {}, sampleOptimizationStatus),
  applyAllOptimizations: () => callOrSample<TweakResult[]>("apply_all_optimizations", {}, sampleApplyAll),
  setHighPerformancePowerPlan: tweak("set_high_performance_power_plan"),
  disableGameBar: tweak("disable_game_bar"),
  enableGameMode: tweak("enable_game_mode"),
  disableHags: tweak("disable_hags"),
  setCs2HighPriority: tweak("set_cs2_high_priority"),
  disableMpo: tweak("disable_mpo"),
  disableNagleAlgorithm: tweak("disable_nagle_algorithm"),
  disableSuperfetch: tweak("disable_superfetch"),
  disableCpuParking: tweak("disable_cpu_parking"),
  setNvidiaPerformanceMode: tweak("set_nvidia_performance_mode"),
  disableMouseAcceleration: tweak("disable_mouse_acceleration"),
  disableFullscreenOptimizations: tweak("disable_fullscreen_optimizations"),
  setTimerResolution: tweak("set_timer_resolution"),
  disableSteamRecording: tweak("disable_steam_recording"),
  clearShaderCache: () =>
    callOrSample<TweakResult>("clear_shader_cache", {}, () => ({
      name: "Clear Shader Cache",
      success: true,
      message: "Mock: deleted 42 objects",
    })),
  getLastOptimizerBackup: () => callOrSample<OptimizerBackupSummary | null>("get_last_optimizer_backup", {}, none),
  restoreLastOptimizerBackup: () =>
    callOrSample<TweakResult>("restore_last_optimizer_backup", {}, () => ({
      name: "Optimizer Rollback",
      success: true,
      message: "Mock: restored last optimizer backup",
    })),

  // Pro-player import
  fetchProSettingsPlayer: (url: string) =>
    callOrSample<ProPlayerSettings>("fetch_prosettings_player", { url }, () => sampleProPlayer(url)),
};

export type CommandBridgeApi = typeof CommandBridge;
