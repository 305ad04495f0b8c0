// @ts-check
// Tweaks that all succeed, and a status with only GPU scheduling on.

/** @param {string} name @returns {import("../../src/bridge/types").TweakResult} */
export const sampleTweak = (name) => ({ name, success: true, message: "Mock: applied" });

/** @returns {import("../../src/bridge/types").OptimizationStatus} */
export function sampleOptimizationStatus() {
  return {
    high_performance_power_plan: false,
    game_bar_disabled: false,
    game_mode_enabled: false,
    hardware_accelerated_gpu_scheduling: true,
    cs2_high_priority: false,
    nagle_algorithm_disabled: false,
    superfetch_disabled: false,
    cpu_parking_disabled: false,
    nvidia_performance_mode: false,
    fullscreen_optimizations_disabled: false,
    timer_resolution_optimized: false,
    mouse_acceleration_disabled: false,
    mpo_disabled: false,
    steam_recording_disabled: false,
  };
}

/** @returns {import("../../src/bridge/types").TweakResult[]} */
export function sampleApplyAll() {
  return ["High Performance Power Plan", "Disable Game Bar", "Enable Game Mode"].map(sampleTweak);
}
