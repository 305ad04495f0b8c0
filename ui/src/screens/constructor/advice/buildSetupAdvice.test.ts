import { beforeEach, describe, expect, it } from "vitest";
import { computeMouseFeel } from "../../../mouse/computeMouseFeel";
import { DEFAULT_CROSSHAIR_PARAMS, useCrosshairStore } from "../../../stores/crosshairStore";
import { DEFAULT_GAME_SETTINGS, useGameSettingsStore } from "../../../stores/gameSettingsStore";
import type { ConstructorTabId } from "../constructorTabs";
import { applyAdviceChanges } from "./adviceChanges";
import type { AdviceSettings } from "./adviceTypes";
import { buildSetupAdvice } from "./buildSetupAdvice";
import { sensitivityFor800Edpi } from "./setupAdviceRules";

const defaults = (): AdviceSettings => {
  const { hud, mouse, sound, video, game } = DEFAULT_GAME_SETTINGS;
  return { crosshair: { ...DEFAULT_CROSSHAIR_PARAMS }, hud, mouse, sound, video, game };
};
const ids = (tab: ConstructorTabId, settings = defaults()) => buildSetupAdvice(tab, settings).map((card) => card.id);

/** The settings as the stores hold them now. */
const current = (): AdviceSettings => {
  const { hud, mouse, sound, video, game } = useGameSettingsStore.getState();
  return { crosshair: useCrosshairStore.getState().params, hud, mouse, sound, video, game };
};

beforeEach(() => {
  useCrosshairStore.getState().reset();
  useGameSettingsStore.setState(structuredClone(DEFAULT_GAME_SETTINGS));
});

describe("buildSetupAdvice", () => {
  it.each([
    ["crosshair", ["crosshair-check-maps"]],
    ["hud", ["hud-radar-readability"]],
    ["mouse", ["mouse-baseline"]],
    ["sound", ["ten-sec", "sound-baseline"]],
    ["video", ["video-baseline"]],
    ["performance", ["performance-baseline"]],
  ] as const)("at the defaults the %s tab shows %j", (tab, expected) => {
    expect(ids(tab)).toEqual(expected);
  });

  it("fills the mouse baseline with the eDPI and the turn", () => {
    const [card] = buildSetupAdvice("mouse", defaults());
    expect(card.title).toBe("Текущая чувствительность: 1600 eDPI");
    expect(card.text.startsWith("Сейчас 360° занимает примерно 26.0 см. Если часто")).toBe(true);
    expect(card.parts?.title).toEqual(["Текущая чувствительность: ", "1600", " eDPI"]);
    expect(card.actionLabel).toBeUndefined();
    expect(card.apply).toBeUndefined();
  });

  it("orders the tab's cards, its baseline, then other tabs' warnings, and cuts after five", () => {
    const s = defaults();
    s.crosshair = { ...s.crosshair, style: 3, size: 5, color: 3 };
    s.hud = { ...s.hud, radarAlwaysCentered: true, showTargetId: false };
    s.mouse = { ...s.mouse, mouseAccel: true, rawInput: false };
    s.video = { ...s.video, vsync: 1, lowLatency: 0 };
    s.game = { ...s.game, autoWeaponSwitch: true, fpsMaxMenu: 120 };
    expect(ids("crosshair", s)).toEqual([
      "crosshair-static",
      "crosshair-compact",
      "crosshair-color",
      "crosshair-check-maps",
      "radar-centered",
    ]);
    // Tips of other tabs (target-id, reflex, fps-menu) never show.
    expect(ids("sound", s)).toEqual(["ten-sec", "sound-baseline", "crosshair-static", "radar-centered", "mouse-accel"]);
    expect(ids("performance", s)).toEqual([
      "autowepswitch",
      "fps-menu",
      "performance-baseline",
      "crosshair-static",
      "radar-centered",
    ]);
  });

  it.each([
    ["eDPI 400", { myDpi: 400, sensitivity: 1 }, true],
    ["eDPI 499", { myDpi: 499, sensitivity: 1 }, true],
    ["eDPI 500", { myDpi: 500, sensitivity: 1 }, false],
    ["eDPI 1600", { myDpi: 800, sensitivity: 2 }, false],
    ["eDPI 1601", { myDpi: 1601, sensitivity: 1 }, true],
  ])("%s and the edpi-range card", (_name, mouse, shown) => {
    const s = defaults();
    s.mouse = { ...s.mouse, ...mouse };
    expect(ids("mouse", s).includes("edpi-range")).toBe(shown);
  });

  it("keeps the radar scale bounds and the other conditional rules off at their edges", () => {
    const s = defaults();
    s.hud = { ...s.hud, radarScale: 0.55 };
    s.mouse = { ...s.mouse, zoomSensitivity: 0.8 };
    s.game = { ...s.game, fpsMaxMenu: 60, teamIdOverheadMode: 1 };
    for (const tab of ["hud", "mouse", "performance"] as const) expect(ids(tab, s)).toHaveLength(1);
  });
});

describe("advice fixes", () => {
  it("style 3 with size 5: the static fix sets the compact cyan crosshair and both cards go", () => {
    useCrosshairStore.getState().setParams({ ...DEFAULT_CROSSHAIR_PARAMS, style: 3, size: 5, tStyle: true, colorR: 10 });
    const cards = buildSetupAdvice("crosshair", current());
    expect(cards.map((c) => c.id)).toEqual(["crosshair-static", "crosshair-compact", "crosshair-check-maps"]);
    applyAdviceChanges(cards[0].apply!);
    expect(useCrosshairStore.getState().params).toEqual({
      ...DEFAULT_CROSSHAIR_PARAMS,
      style: 4,
      color: 4,
      size: 2,
      gap: -2,
      thickness: 0.5,
      dot: false,
      outline: true,
      outlineThickness: 0.5,
      alpha: 255,
      useAlpha: true,
      tStyle: true,
      colorR: 10,
    });
    expect(buildSetupAdvice("crosshair", current()).map((c) => c.id)).toEqual(["crosshair-check-maps"]);
  });

  it("400 DPI at sensitivity 1: the eDPI card names 400 and its fix sets sensitivity 2", () => {
    useGameSettingsStore.getState().setMouse("myDpi", 400);
    useGameSettingsStore.getState().setMouse("sensitivity", 1);
    const card = buildSetupAdvice("mouse", current()).find((c) => c.id === "edpi-range")!;
    expect(card.title).toBe("400 eDPI выбивается из типичного диапазона");
    expect(card.actionLabel).toBe("800 eDPI");
    applyAdviceChanges(card.apply!);
    expect(useGameSettingsStore.getState().mouse.sensitivity).toBe(2);
  });

  it.each([
    ["a DPI of 0 counts as 1", 0, 800],
    ["an unreadable DPI counts as the default 800", Number.NaN, 1],
    ["3200 DPI", 3200, 0.25],
    ["an odd DPI rounds to two decimals", 1200, 0.67],
  ])("the 800 eDPI fix: %s", (_name, myDpi, sensitivity) => {
    const s = defaults();
    s.mouse = { ...s.mouse, myDpi };
    expect(sensitivityFor800Edpi({ ...s, feel: computeMouseFeel(s.mouse) })).toEqual([
      { kind: "field", section: "mouse", field: "sensitivity", value: sensitivity },
    ]);
  });

  it("the 800 eDPI fix writes nothing when the DPI gives no finite sensitivity", () => {
    const s = defaults();
    const feel = { ...computeMouseFeel(s.mouse), dpi: 0 };
    expect(sensitivityFor800Edpi({ ...s, feel })).toBeNull();
  });

  it("a baseline fix changes its fields in the listed order", () => {
    const card = buildSetupAdvice("video", defaults())[0];
    expect(card.apply!.map((c) => (c.kind === "field" ? `${c.field}=${String(c.value)}` : c.kind))).toEqual([
      "displayMode=1",
      "vsync=0",
      "shaderQuality=0",
      "shadowQuality=0",
      "particleDetail=0",
      "aoDetail=0",
      "msaaSamples=0",
      "lowLatency=2",
    ]);
    useGameSettingsStore.getState().setVideo("vsync", 1);
    useGameSettingsStore.getState().setVideo("msaaSamples", 4);
    applyAdviceChanges(card.apply!);
    expect(useGameSettingsStore.getState().video).toMatchObject({ vsync: 0, msaaSamples: 0, lowLatency: 2 });
  });
});
