import { argsOf, invokeCommand, type CommandArgs } from "./invoke";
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

const call = <T>(command: string, args: CommandArgs = {}) => invokeCommand<T>(command, argsOf(args));
const tweak = (command: string) => () => call<TweakResult>(command);

/**
 * One operation per back-end command, each sent to the desktop host. The contract test runs
 * every operation through the real dispatcher and checks each answer against the type here.
 */
export const CommandBridge = {
  // Game files
  detectCs2: (folder?: string | null) => call<Cs2Installation>("detect_cs2", { overridePath: folder ?? null }),
  readCurrentConfig: (cfgPath: string | null | undefined, userdataCfgPath: string | null | undefined) =>
    call<CurrentConfig>("read_current_config", { cfgPath, userdataCfgPath }),
  writeAutoexec: (cfgPath: string, lines: string[]) => call<string>("write_autoexec", { cfgPath, lines }),
  writeVideoConfig: (userdataCfgPath: string, config: VideoConfigInput) =>
    call<string>("write_video_config", { userdataCfgPath, config }),
  restoreBackup: (backupPath: string, cfgPath: string) => call<null>("restore_backup", { backupPath, cfgPath }),
  listBackups: () => call<BackupFileInfo[]>("list_backups"),
  getCsLaunchOptions: (steamPath: string, steamId: string) =>
    call<string | null>("get_cs2_launch_options", { steamPath, steamId }),
  setCsLaunchOptions: (steamPath: string, steamId: string, options: string) =>
    call<null>("set_cs2_launch_options", { steamPath, steamId, options }),
  checkSteamCloudSync: () => call<boolean>("check_steam_cloud_sync"),
  startCs2Watcher: (cfgPath: string, userdataCfgPath: string) =>
    call<null>("start_cs2_watcher", { cfgPath, userdataCfgPath }),
  stopCs2Watcher: () => call<null>("stop_cs2_watcher"),

  // Hardware
  getSystemInfo: () => call<SystemInfo>("get_system_info"),
  analyzeHardware: () => call<HardwareAnalysis>("analyze_hardware"),
  recommendVideoSettings: (analysis: HardwareAnalysis) =>
    call<VideoRecommendation>("recommend_video_settings", { analysis }),

  // Monitor and sessions
  getRealtimeStats: () => call<RealtimeStats>("get_realtime_stats"),
  getTopProcesses: () => call<ProcessInfo[]>("get_top_processes"),
  analyzeBottleneck: (stats: RealtimeStats) => call<BottleneckReport>("analyze_bottleneck", { stats }),
  deepAnalyze: (stats: RealtimeStats, processes: ProcessInfo[]) =>
    call<DeepAnalysisReport>("deep_analyze", { stats, processes }),
  startRecording: () => call<string>("start_recording"),
  /** True when the frame counts as a stutter; null when the recording is full and took no frame. */
  recordFrame: (stats: RealtimeStats) => call<boolean | null>("record_frame", { stats }),
  stopRecording: () => call<SessionData>("stop_recording"),
  isRecording: () => call<boolean>("is_recording"),
  listSessions: () => call<SessionInfo[]>("list_sessions"),
  loadSession: (sessionId: string) => call<SessionData>("load_session", { sessionId }),
  deleteSession: (sessionId: string) => call<null>("delete_session", { sessionId }),

  // Optimizer
  getOptimizationStatus: () => call<OptimizationStatus>("get_optimization_status"),
  applyAllOptimizations: () => call<TweakResult[]>("apply_all_optimizations"),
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
  clearShaderCache: tweak("clear_shader_cache"),
  getLastOptimizerBackup: () => call<OptimizerBackupSummary | null>("get_last_optimizer_backup"),
  restoreLastOptimizerBackup: tweak("restore_last_optimizer_backup"),

  // Pro-player import
  fetchProSettingsPlayer: (url: string) => call<ProPlayerSettings>("fetch_prosettings_player", { url }),
};

export type CommandBridgeApi = typeof CommandBridge;
