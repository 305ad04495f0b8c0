import { describe, expect, it } from "vitest";
import { sampleConfig } from "../../../fake-host/samples/game.mjs";
import { sampleSystemInfo } from "../../../fake-host/samples/hardware.mjs";
import type { CurrentConfig } from "../../bridge/types";
import { DEFAULT_CROSSHAIR_PARAMS } from "../../stores/crosshairStore";
import { DEFAULT_VIDEO } from "../../stores/gameSettings/sections";
import { settingsFromRaw } from "../../stores/gameSettings/settingsFromRaw";
import { configsRead, formatMegabytes, formatMegahertz, formatProfileDate, memoryUsage, previewAspect, settingText } from "./dashboardFormat";
import { previewCrosshairFromConfig } from "./previewCrosshair";
import { mouseTile, systemTile, videoTile } from "./statTiles";
import { statusChips } from "./statusChips";

describe("formatters", () => {
  it.each([
    ["2.500000", "2.5"],
    ["3.000000", "3"],
    ["-1.250", "-1.25"],
    ["-0.000", "0"],
    ["0.818933027098955175", "0.818933027098955175"],
    ["4", "4"],
    ["1e3", "1e3"],
    ["abc", "abc"],
  ])("shows the setting text %s as %s", (text, shown) => {
    expect(settingText(text)).toBe(shown);
  });

  it.each([
    [3600, false, "3.60 ГГц"],
    [3600, true, "3.60 GHz"],
    [1000, false, "1.00 ГГц"],
    [800, false, "800 МГц"],
    [0, false, "нет данных"],
    [null, true, "no data"],
  ])("%s MHz reads %s", (mhz, en, text) => {
    expect(formatMegahertz(mhz, en)).toBe(text);
  });

  it.each([
    [32768, false, "32.0 ГБ"],
    [12288, true, "12.0 GB"],
    [1500, false, "1.5 ГБ"],
    [0, false, "нет данных"],
    [-5, false, "нет данных"],
    [null, true, "no data"],
  ])("%s MB reads %s", (mb, en, text) => {
    expect(formatMegabytes(mb, en)).toBe(text);
  });

  it("writes a profile date with two-digit parts, or says there is none", () => {
    const local = new Date(2026, 0, 5, 7, 3).getTime() / 1000;
    expect(formatProfileDate(local, false)).toBe("05.01.26, 07:03");
    expect(formatProfileDate(local, true)).toBe("01/05/26, 07:03 AM");
    expect(formatProfileDate(null, false)).toBe("нет даты");
    expect(formatProfileDate(0, true)).toBe("no date");
  });

  it("counts used memory, and 0 % without a total", () => {
    expect(memoryUsage(sampleSystemInfo())).toEqual({ usedMb: 13312, usedPercent: 41 });
    const empty = { ...sampleSystemInfo(), ram: { total_mb: 0, available_mb: 0 } };
    expect(memoryUsage(empty)).toEqual({ usedMb: 0, usedPercent: 0 });
    expect(memoryUsage(null)).toEqual({ usedMb: 0, usedPercent: 0 });
  });

  it.each([
    [1, 1920, 1080, "16:9"],
    [0, 1920, 1080, "4:3"],
    [1, 1280, 1024, "4:3"],
    [2, 1440, 1080, "4:3"],
  ])("aspect mode %i at %ix%i previews at %s", (aspectRatioMode, resWidth, resHeight, aspect) => {
    expect(previewAspect({ aspectRatioMode, resWidth, resHeight })).toBe(aspect);
  });

  it("counts the configuration as read only with a raw setting", () => {
    expect(configsRead(null)).toBe(false);
    expect(configsRead({ ...sampleConfig(), raw: {} })).toBe(false);
    expect(configsRead({ ...sampleConfig(), raw: { sensitivity: "2" } })).toBe(true);
  });
});

describe("status chips", () => {
  it.each([
    [{ detecting: true, found: true, configsRead: false, cloudSyncOn: false }, ["Поиск CS2", "Конфиги не загружены", "Steam Cloud без предупреждений"]],
    [{ detecting: false, found: true, configsRead: true, cloudSyncOn: true }, ["CS2 найден", "Конфиги прочитаны", "Steam Cloud включён"]],
    [{ detecting: false, found: false, configsRead: false, cloudSyncOn: false }, ["CS2 не найден", "Конфиги не загружены", "Steam Cloud без предупреждений"]],
  ])("%o", (facts, texts) => {
    expect(statusChips(facts).map((chip) => chip.text)).toEqual(texts);
  });

  it("tones the chips by what they say", () => {
    expect(statusChips({ detecting: false, found: false, configsRead: true, cloudSyncOn: true }).map((c) => c.tone)).toEqual([
      "bad",
      "ok",
      "warn",
    ]);
  });
});

describe("stat tiles", () => {
  it.each([
    [false, { label: "Мышь", value: "26.0 см / 360°", detail: "1600 eDPI, высокая чувствительность" }],
    [true, { label: "Mouse", value: "26.0 cm / 360°", detail: "1600 eDPI, high sensitivity" }],
  ])("mouse in English mode %s", (en, tile) => {
    expect(mouseTile({ cm360: 25.977, edpi: 1600, categoryLabel: "Высокая" }, en)).toEqual(tile);
  });

  it.each([
    [1, false, "144 Гц, полный экран"],
    [2, true, "144 Hz, borderless"],
    [0, false, "144 Гц, окно"],
    [7, true, "144 Hz, window"],
  ])("display mode %i", (displayMode, en, detail) => {
    const tile = videoTile({ ...DEFAULT_VIDEO, displayMode }, en);
    expect(tile.value).toBe("1920×1080");
    expect(tile.detail).toBe(detail);
  });

  it("shows a refresh rate the game's file holds as a fraction in whole hertz", () => {
    const { video } = settingsFromRaw({ "setting.refreshrate_numerator": "74924", "setting.refreshrate_denominator": "1000" });
    expect(videoTile(video, true).detail).toBe("75 Hz, window");
  });

  it("system tile waits for the system information", () => {
    expect(systemTile(null, false)).toEqual({ label: "Система", value: "загрузка", detail: "читаем данные железа" });
    expect(systemTile(null, true)).toEqual({ label: "System", value: "loading", detail: "reading hardware data" });
    expect(systemTile(sampleSystemInfo(), false)).toEqual({
      label: "Система",
      value: "32.0 ГБ",
      detail: "Windows 11 Pro 10.0.22631",
    });
  });
});

describe("previewed crosshair", () => {
  const config = (crosshair: Partial<CurrentConfig["crosshair"]>, raw: Record<string, string> = {}): CurrentConfig => {
    const base = sampleConfig();
    return { ...base, crosshair: { ...base.crosshair, ...crosshair }, raw };
  };

  it("takes the default crosshair without a configuration", () => {
    expect(previewCrosshairFromConfig(null)).toEqual(DEFAULT_CROSSHAIR_PARAMS);
  });

  it("draws custom colour 5 in the channels read from the configuration", () => {
    const raw = { cl_crosshaircolor_r: "10", cl_crosshaircolor_g: "20", cl_crosshaircolor_b: "30", cl_fixedcrosshairgap: "-2.5" };
    const params = previewCrosshairFromConfig(config({ color: "5" }, raw));
    expect([params.color, params.colorR, params.colorG, params.colorB, params.fixedCrosshairGap]).toEqual([5, 10, 20, 30, -2.5]);
  });

  it("keeps the other values when the style is missing, and defaults for unreadable texts", () => {
    const params = previewCrosshairFromConfig(
      config({ style: null, size: "3.5", gap: "abc", dot: "1", use_alpha: null }, { cl_crosshaircolor_r: "1" }),
    );
    expect(params).toMatchObject({ style: 4, size: 3.5, gap: DEFAULT_CROSSHAIR_PARAMS.gap, dot: true, useAlpha: true, colorR: 1 });
  });
});
