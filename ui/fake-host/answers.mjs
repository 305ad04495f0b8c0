// @ts-check
// Answer tables for the fake host, one per area: a command's name and its answer, a value or
// a function of the arguments. A test states the tables (or its own answers) it needs.
import { sampleConfig, sampleInstallation } from "./samples/game.mjs";
import { sampleHardwareAnalysis, sampleSystemInfo, sampleVideoRecommendation } from "./samples/hardware.mjs";
import {
  sampleBottleneckReport,
  sampleDeepAnalysis,
  sampleRealtimeStats,
  sampleSession,
  sampleTopProcesses,
} from "./samples/monitor.mjs";
import { sampleApplyAll, sampleOptimizationStatus, sampleTweak } from "./samples/optimizer.mjs";
import { sampleProPlayer } from "./samples/prosettings.mjs";

/** @typedef {(args: Record<string, any>) => unknown} Answering */
/** @typedef {Record<string, unknown | Answering>} AnswerTable */

/** @type {AnswerTable} */
export const gameAnswers = {
  detect_cs2: sampleInstallation,
  read_current_config: sampleConfig,
  write_autoexec: "mock/autoexec.cfg",
  write_video_config: "mock/cs2_video.txt",
  restore_backup: null,
  list_backups: [],
  get_cs2_launch_options: "-novid +exec autoexec (mock)",
  set_cs2_launch_options: null,
  check_steam_cloud_sync: false,
  start_cs2_watcher: null,
  stop_cs2_watcher: null,
};

/** @type {AnswerTable} */
export const hardwareAnswers = {
  get_system_info: sampleSystemInfo,
  analyze_hardware: sampleHardwareAnalysis,
  recommend_video_settings: sampleVideoRecommendation,
};

/** @type {AnswerTable} */
export const monitorAnswers = {
  get_realtime_stats: sampleRealtimeStats,
  get_top_processes: sampleTopProcesses,
  analyze_bottleneck: sampleBottleneckReport,
  deep_analyze: sampleDeepAnalysis,
};

/** A recorder that keeps what it saves, so the sessions list shows it. */
export function sessionAnswers() {
  /** @type {import("../src/bridge/types").SessionData[]} */
  const saved = [];
  let recording = false;
  const refuse = (/** @type {string} */ text) => {
    throw text;
  };
  return {
    start_recording: () => (recording ? refuse("Recording already in progress") : ((recording = true), `session_${Date.now()}`)),
    record_frame: () => (recording ? false : refuse("No active recording")),
    stop_recording: () => {
      if (!recording) refuse("No active recording");
      recording = false;
      const session = sampleSession();
      saved.push(session);
      return session;
    },
    is_recording: () => recording,
    list_sessions: () => saved.map((session) => session.info),
    load_session: (/** @type {Record<string, any>} */ { sessionId }) =>
      saved.find((session) => session.info.id === sessionId) ?? refuse("No such file or directory (os error 2)"),
    delete_session: (/** @type {Record<string, any>} */ { sessionId }) => {
      saved.splice(0, saved.length, ...saved.filter((session) => session.info.id !== sessionId));
      return null;
    },
  };
}

const TWEAKS = [
  "set_high_performance_power_plan",
  "disable_game_bar",
  "enable_game_mode",
  "disable_hags",
  "set_cs2_high_priority",
  "disable_mpo",
  "disable_nagle_algorithm",
  "disable_superfetch",
  "disable_cpu_parking",
  "set_nvidia_performance_mode",
  "disable_mouse_acceleration",
  "disable_fullscreen_optimizations",
  "set_timer_resolution",
  "disable_steam_recording",
];

/** @type {AnswerTable} */
export const optimizerAnswers = {
  ...Object.fromEntries(TWEAKS.map((command) => [command, () => sampleTweak(command)])),
  get_optimization_status: sampleOptimizationStatus,
  apply_all_optimizations: sampleApplyAll,
  clear_shader_cache: { name: "Clear Shader Cache", success: true, message: "Mock: deleted 42 objects" },
  get_last_optimizer_backup: null,
  restore_last_optimizer_backup: { name: "Optimizer Rollback", success: true, message: "Mock: restored last optimizer backup" },
};

/** @type {AnswerTable} */
export const proAnswers = {
  fetch_prosettings_player: (/** @type {Record<string, any>} */ { url }) => sampleProPlayer(url),
};

/** Every table: what the development server answers. */
export function everySample() {
  return { ...gameAnswers, ...hardwareAnswers, ...monitorAnswers, ...sessionAnswers(), ...optimizerAnswers, ...proAnswers };
}

/**
 * The handler for a table: a command it does not hold fails the way an unknown command does,
 * so a test that forgot an answer sees the failure.
 * @param {AnswerTable} table
 * @returns {(command: string, args: Record<string, any>) => unknown}
 */
export function answering(table) {
  return (command, args) => {
    if (!Object.hasOwn(table, command)) throw `Command ${command} not found`;
    const answer = table[command];
    return typeof answer === "function" ? answer(args) : answer;
  };
}

/**
 * A handler's answer as the page side of the fake host takes it: a thrown value becomes the
 * command's error text.
 * @param {(command: string, args: Record<string, any>) => unknown} handler
 */
export function settled(handler) {
  return async (/** @type {string} */ command, /** @type {Record<string, any>} */ args) => {
    try {
      return { ok: true, value: (await handler(command, args ?? {})) ?? null };
    } catch (error) {
      return { ok: false, error: error instanceof Error ? error.message : String(error) };
    }
  };
}
