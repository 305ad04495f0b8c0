import { afterEach, describe, expect, it, vi } from "vitest";
import type { HostInternals } from "./host";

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

afterEach(() => {
  delete window.__VARNHOLT_HOST__;
});

describe("CommandBridge in the desktop shell", () => {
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
  it("calls nothing and rejects every operation with its command's name", async () => {
    const bridge = await bridgeInBrowser();
    const outcomes = await Promise.all(
      Object.values(bridge).map((operation) =>
        (operation as (...args: unknown[]) => Promise<unknown>)("a", "b", "c").then(
          () => "answered",
          (error: Error) => error.message,
        ),
      ),
    );
    expect(outcomes.filter((outcome) => !/^Command [a-z0-9_]+ needs the desktop shell$/.test(outcome))).toEqual([]);
  });
});
