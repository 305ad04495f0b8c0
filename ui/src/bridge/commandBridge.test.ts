import { afterEach, describe, expect, it, vi } from "vitest";
import type { HostInternals } from "./host";

// The 45 command names the back end dispatches.
const COMMANDS = [
  "detect_cs2",
  "read_current_config",
  "write_autoexec",
  "restore_backup",
  "list_backups",
  "write_video_config",
  "get_cs2_launch_options",
  "set_cs2_launch_options",
  "check_steam_cloud_sync",
  "start_cs2_watcher",
  "stop_cs2_watcher",
  "get_system_info",
  "analyze_hardware",
  "recommend_video_settings",
  "get_realtime_stats",
  "get_top_processes",
  "analyze_bottleneck",
  "deep_analyze",
  "start_recording",
  "record_frame",
  "stop_recording",
  "is_recording",
  "list_sessions",
  "load_session",
  "delete_session",
  "get_optimization_status",
  "apply_all_optimizations",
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
  "clear_shader_cache",
  "get_last_optimizer_backup",
  "restore_last_optimizer_backup",
  "fetch_prosettings_player",
];

type Bridge = typeof import("./commandBridge").CommandBridge;

/** Loads the bridge with a fake host injected, as the desktop host does before any script runs. */
async function bridgeWithHost(invoke: HostInternals["invoke"]): Promise<Bridge> {
  vi.resetModules();
  window.__VARNHOLT_HOST__ = { invoke } as HostInternals;
  return (await import("./commandBridge")).CommandBridge;
}

async function bridgeInBrowser(): Promise<Bridge> {
  vi.resetModules();
  delete window.__VARNHOLT_HOST__;
  return (await import("./commandBridge")).CommandBridge;
}

/** Calls every operation with placeholder arguments. */
function callEvery(bridge: Bridge) {
  return Object.entries(bridge).map(([name, operation]) => ({
    name,
    result: (operation as (...args: unknown[]) => Promise<unknown>)("a", "b", "c"),
  }));
}

afterEach(() => {
  delete window.__VARNHOLT_HOST__;
});

describe("CommandBridge in the desktop shell", () => {
  it("has one operation per command, each sending its own command name", async () => {
    const invoke = vi.fn(async (_command: string, _args?: object): Promise<unknown> => null);
    const bridge = await bridgeWithHost(invoke);
    await Promise.all(callEvery(bridge).map(({ result }) => result));
    const sent = invoke.mock.calls.map(([command]) => command);
    expect(sent).toHaveLength(COMMANDS.length);
    expect([...sent].sort()).toEqual([...COMMANDS].sort());
  });

  it.each([
    ["detectCs2 without a folder", (b: Bridge) => b.detectCs2(), "detect_cs2", { overridePath: null }],
    ["detectCs2 with a folder", (b: Bridge) => b.detectCs2("D:/Games"), "detect_cs2", { overridePath: "D:/Games" }],
    [
      "readCurrentConfig with a null profile folder",
      (b: Bridge) => b.readCurrentConfig("C:/cfg", null),
      "read_current_config",
      { cfgPath: "C:/cfg", userdataCfgPath: null },
    ],
    [
      "readCurrentConfig leaves an undefined folder out",
      (b: Bridge) => b.readCurrentConfig("C:/cfg", undefined),
      "read_current_config",
      { cfgPath: "C:/cfg" },
    ],
    ["writeAutoexec", (b: Bridge) => b.writeAutoexec("C:/cfg", ["a", "b"]), "write_autoexec", { cfgPath: "C:/cfg", lines: ["a", "b"] }],
    [
      "setCsLaunchOptions",
      (b: Bridge) => b.setCsLaunchOptions("C:/Steam", "42", "-novid"),
      "set_cs2_launch_options",
      { steamPath: "C:/Steam", steamId: "42", options: "-novid" },
    ],
    ["deepAnalyze", (b: Bridge) => b.deepAnalyze({} as never, []), "deep_analyze", { stats: {}, processes: [] }],
    ["fetchProSettingsPlayer", (b: Bridge) => b.fetchProSettingsPlayer("u"), "fetch_prosettings_player", { url: "u" }],
    ["an operation without arguments", (b: Bridge) => b.listBackups(), "list_backups", {}],
  ])("%s", async (_name, call, command, args) => {
    const invoke = vi.fn(async (_command: string, _args?: object): Promise<unknown> => "answer");
    const bridge = await bridgeWithHost(invoke);
    await expect(call(bridge)).resolves.toBe("answer");
    expect(invoke).toHaveBeenCalledWith(command, args);
    expect(JSON.stringify(invoke.mock.calls[0][1])).toBe(JSON.stringify(args));
  });

  it("passes a command's error text on unchanged", async () => {
    const bridge = await bridgeWithHost(() => Promise.reject("Write failed: Access is denied. (os error 5)"));
    await expect(bridge.writeAutoexec("C:/cfg", [])).rejects.toBe("Write failed: Access is denied. (os error 5)");
  });
});

describe("CommandBridge in a plain browser", () => {
  it("answers every operation with a sample value and only loadSession rejects", async () => {
    const bridge = await bridgeInBrowser();
    const outcomes = await Promise.all(
      callEvery(bridge).map(async ({ name, result }) => {
        try {
          await result;
          return [name, "resolved"];
        } catch (error) {
          return [name, (error as Error).message];
        }
      }),
    );
    expect(outcomes.filter(([, outcome]) => outcome !== "resolved")).toEqual([["loadSession", "mock"]]);
  });

  it("samples show the shape of the answers", async () => {
    const bridge = await bridgeInBrowser();
    const detection = await bridge.detectCs2();
    expect(detection.found).toBe(true);
    const [first, second] = detection.steam_profiles;
    expect(first.last_modified_unix! - second.last_modified_unix!).toBe(86_400);
    const config = await bridge.readCurrentConfig(detection.cfg_path, detection.userdata_cfg_path);
    expect(Object.keys(config.binds)).toHaveLength(4);
    expect(config.raw).toEqual({});
    expect((await bridge.getTopProcesses()).filter((p) => p.is_known_interferer)).toHaveLength(2);
    const session = await bridge.stopRecording();
    expect([session.frames.length, session.frames.filter((f) => f.is_stutter).length]).toEqual([30, 3]);
    expect(await bridge.writeVideoConfig("x", {})).toBe("mock/cs2_video.txt");
    expect(await bridge.startRecording()).toMatch(/^session_\d+$/);
    expect((await bridge.applyAllOptimizations()).map((r) => r.success)).toEqual([true, true, true]);
    const status = await bridge.getOptimizationStatus();
    expect(Object.entries(status).filter(([, on]) => on)).toEqual([["hardware_accelerated_gpu_scheduling", true]]);
    expect((await bridge.fetchProSettingsPlayer("https://example.test/players/x")).source_url).toBe(
      "https://example.test/players/x",
    );
  });
});
