import { beforeEach, describe, expect, it } from "vitest";
import type { CurrentConfig } from "../../bridge/types";
import { useBindsStore } from "../bindsStore";
import { DEFAULT_CROSSHAIR_PARAMS, useCrosshairStore } from "../crosshairStore";
import { settingsFromRaw } from "../gameSettings/settingsFromRaw";
import { useGameSettingsStore } from "../gameSettingsStore";
import { crosshairParamsFromConfig } from "./crosshairParamsFromConfig";
import { importConfigAfterHydration, importConfigIntoStores } from "./importConfig";

type Crosshair = CurrentConfig["crosshair"];

const NO_CROSSHAIR: Crosshair = {
  style: null,
  size: null,
  gap: null,
  thickness: null,
  dot: null,
  color: null,
  alpha: null,
  outline: null,
  outline_thickness: null,
  t_style: null,
  use_alpha: null,
  share_code: null,
};

function configOf(crosshair: Partial<Crosshair>, raw: Record<string, string> = {}, binds = {}): CurrentConfig {
  return { crosshair: { ...NO_CROSSHAIR, ...crosshair }, binds, raw, video: {} as never, hud: {} as never };
}

describe("settingsFromRaw", () => {
  it.each([
    ["fullscreen without border is borderless", { "setting.fullscreen": "1", "setting.nowindowborder": "1" }, "video", "displayMode", 2],
    ["fullscreen with border", { "setting.fullscreen": "1" }, "video", "displayMode", 1],
    ["no fullscreen setting is windowed", {}, "video", "displayMode", 0],
    ["a false switch", { cl_radar_rotate: "false" }, "hud", "radarRotate", false],
    ["an absent switch keeps its default", {}, "hud", "radarRotate", true],
    ["a TRUE switch in capitals", { cl_autowepswitch: "TRUE" }, "game", "autoWeaponSwitch", true],
    ["a switch of another text", { cl_autowepswitch: "yes" }, "game", "autoWeaponSwitch", false],
    ["hints stay on without the setting", {}, "game", "disableHints", false],
    ["hints off by false", { gameinstructor_enable: "false" }, "game", "disableHints", true],
    ["left hand by false", { cl_righthand: "false" }, "viewmodel", "rightHand", false],
    ["a number with trailing text", { viewmodel_fov: " 60.5abc" }, "viewmodel", "fov", 60.5],
    ["no number at the start", { viewmodel_fov: "abc" }, "viewmodel", "fov", 68],
    ["an infinite number", { fps_max: "1e999" }, "game", "fpsMax", 400],
    ["mouse acceleration above 0", { m_mouseaccel2: "0.5" }, "mouse", "mouseAccel", true],
    ["mouse acceleration empty", { m_mouseaccel2: "" }, "mouse", "mouseAccel", false],
    ["raw input off", { m_rawinput: "0" }, "mouse", "rawInput", false],
    ["cmaa on", { "setting.r_csgo_cmaa_enable": "1" }, "video", "cmaaEnable", true],
    ["a refresh rate as a fraction", { "setting.refreshrate_numerator": "74924", "setting.refreshrate_denominator": "1000" }, "video", "refreshRate", 75],
    ["a refresh rate over 1", { "setting.refreshrate_numerator": "144", "setting.refreshrate_denominator": "1" }, "video", "refreshRate", 144],
    ["a refresh rate without a denominator", { "setting.refreshrate_numerator": "240" }, "video", "refreshRate", 240],
    ["a refresh rate over 0", { "setting.refreshrate_numerator": "165", "setting.refreshrate_denominator": "0" }, "video", "refreshRate", 165],
    ["a refresh rate over text", { "setting.refreshrate_numerator": "120", "setting.refreshrate_denominator": "x" }, "video", "refreshRate", 120],
    ["an unreadable refresh rate", { "setting.refreshrate_numerator": "fast", "setting.refreshrate_denominator": "1000" }, "video", "refreshRate", 144],
  ] as const)("%s", (_name, raw, section, field, expected) => {
    expect((settingsFromRaw(raw)[section] as unknown as Record<string, unknown>)[field]).toBe(expected);
  });

  it("never reads the DPI and mousepad from the game", () => {
    const { mouse } = settingsFromRaw({ mydpi: "1600", sensitivity: "1.2" });
    expect(mouse).toMatchObject({ sensitivity: 1.2, myDpi: 800, mousepadWidthCm: 45, mousepadHeightCm: 40 });
  });

  it("does not read inherited names as settings", () => {
    expect(settingsFromRaw({}).viewmodel.fov).toBe(68);
    expect(settingsFromRaw(Object.create({ viewmodel_fov: "90" })).viewmodel.fov).toBe(68);
  });
});

describe("crosshairParamsFromConfig", () => {
  it("gives the whole default crosshair when the style is missing", () => {
    const config = configOf({ size: "5" }, { cl_crosshaircolor_r: "1", cl_crosshaircolor_g: "2" });
    expect(crosshairParamsFromConfig(config)).toEqual(DEFAULT_CROSSHAIR_PARAMS);
  });

  it.each([
    ["integer fields take the leading digits", { style: "2.7", alpha: "abc", color: " -3" }, {}, { style: 2, alpha: 200, color: -3 }],
    ["decimal fields", { style: "4", size: "2.5x", gap: "-1.5", thickness: "inf" }, {}, { size: 2.5, gap: -1.5, thickness: 1 }],
    ["switches in both spellings", { style: "4", dot: "true", outline: "1", t_style: "0", use_alpha: "false" }, {}, { dot: true, outline: true, tStyle: false, useAlpha: false }],
    ["use_alpha stays on for other texts", { style: "4", use_alpha: "2" }, {}, { useAlpha: true }],
    [
      "custom colour and fixed gap from raw",
      { style: "5" },
      { cl_crosshaircolor_r: "10", cl_crosshaircolor_g: "20", cl_crosshaircolor_b: "x", cl_fixedcrosshairgap: "-2.5" },
      { colorR: 10, colorG: 20, colorB: 0, fixedCrosshairGap: -2.5 },
    ],
  ])("%s", (_name, crosshair, raw, expected) => {
    expect(crosshairParamsFromConfig(configOf(crosshair, raw))).toMatchObject(expected);
  });
});

describe("importConfigIntoStores", () => {
  beforeEach(() => {
    localStorage.clear();
    useBindsStore.getState().reset();
    useCrosshairStore.getState().reset();
  });

  it("rebuilds the crosshair and all six sections, and replaces or merges binds", () => {
    useGameSettingsStore.getState().setMouse("myDpi", 1600);
    useGameSettingsStore.getState().setHud("scale", 1.2);
    const config = configOf({ style: "2", size: "3" }, { sensitivity: "1.5" }, { q: "lastinv" });
    importConfigIntoStores(config, "merge-binds");
    expect(useCrosshairStore.getState().params).toMatchObject({ style: 2, size: 3 });
    expect(useGameSettingsStore.getState().mouse).toMatchObject({ sensitivity: 1.5, myDpi: 800, mousepadWidthCm: 45 });
    expect(useGameSettingsStore.getState().hud.scale).toBe(0.85);
    expect(useBindsStore.getState().binds).toMatchObject({ Q: "lastinv", W: "+forward" });
    importConfigIntoStores(config, "replace-binds");
    expect(useBindsStore.getState().binds).toEqual({ Q: "lastinv" });
  });

  it("imports after hydration when the stores have loaded", async () => {
    await importConfigAfterHydration(configOf({}, {}, { x: "noclip" }), "replace-binds");
    expect(useBindsStore.getState().binds).toEqual({ X: "noclip" });
  });
});
