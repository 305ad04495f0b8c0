import { describe, expect, it } from "vitest";
import { sampleHardwareAnalysis } from "../../../fake-host/samples/hardware.mjs";
import type { CpuProfile, HardwareAnalysis, RamAnalysis } from "../../bridge/types";
import { compatibilityChecks } from "./compatibility";
import { boostBarFill, boostHighlight, latencyGrade, scoreGrade, shortCpuModel, shortGpuModel, xmpOn } from "./hardwareGrades";
import { componentName, listedIssues, problemsWord } from "./hardwareIssues";
import { healthView } from "./storageView";
import { presetStyleOf, videoChangesOf } from "../../video/videoRecommendation";

const cpuWith = (boost_deficit_mhz: number) => ({ ...sampleHardwareAnalysis().cpu, boost_deficit_mhz }) as CpuProfile;
const ramWith = (fields: Partial<RamAnalysis>) => ({ ...sampleHardwareAnalysis().ram, ...fields }) as RamAnalysis;

describe("grades", () => {
  it.each([
    [0, "good"],
    [-150, "good"],
    [-151, "warn"],
    [-300, "warn"],
    [-301, "bad"],
  ])("a boost deficit of %i is %s", (deficit, highlight) => {
    expect(boostHighlight(cpuWith(deficit))).toBe(highlight);
  });

  it.each([
    // current, expected, base → fill, colour (null: no bar)
    [4950, 5050, 4200, 88.23529411764706, "#eab308"],
    [5000, 5000, 4200, 100, "#22c55e"],
    [3000, 5000, 4200, 2, "#ef4444"],
    [9000, 5000, 4200, 110, "#22c55e"],
    [4800, 5000, 4200, 75, "#eab308"],
  ])("boost bar of %i MHz towards %i from %i", (current, expected, base, fill, colour) => {
    expect(boostBarFill(current, expected, base)).toEqual({ fill, colour });
  });

  it("draws no boost bar when the base clock is not below the expected boost", () => {
    expect(boostBarFill(4000, 4200, 4200)).toBeNull();
    expect(boostBarFill(4000, 0, 4200)).toBeNull();
  });

  it.each([
    [{ xmp_enabled: false, running_mhz: 5800, xmp_rated_mhz: 6000 }, true],
    [{ xmp_enabled: false, running_mhz: 4800, xmp_rated_mhz: 6000 }, false],
    [{ xmp_enabled: true, running_mhz: 4800, xmp_rated_mhz: 6000 }, true],
  ])("memory profile %o counts as on: %s", (fields, on) => {
    expect(xmpOn(ramWith(fields))).toBe(on);
  });

  it.each([
    [11.9, "good", "отлично"],
    [12, "warn", "норма"],
    [16, "bad", "высокая"],
  ])("a latency of %f ns is %s", (ns, highlight, word) => {
    expect(latencyGrade(ns)).toEqual({ highlight, word });
  });

  it.each([
    [80, "Отлично"],
    [79, "Требует внимания"],
    [55, "Требует внимания"],
    [54, "Проблемы"],
  ])("score %i reads %s", (score, word) => {
    expect(scoreGrade(score).word).toBe(word);
  });

  it("drops only the first maker prefix of a model name", () => {
    expect(shortCpuModel("AMD Ryzen 7 7800X3D AMD ")).toBe("Ryzen 7 7800X3D AMD ");
    expect(shortCpuModel("Intel(R) Core(TM) i7-14700K")).toBe("Core(TM) i7-14700K");
    expect(shortGpuModel("NVIDIA GeForce RTX 4070")).toBe("RTX 4070");
    expect(shortGpuModel("AMD Radeon RX 7800 XT")).toBe("RX 7800 XT");
  });

  it("reads every drive health but good and warning as critical", () => {
    expect(["Good", "Warning", "Critical", "Unknown"].map((health) => healthView(health).text)).toEqual([
      "✓ Норма",
      "⚠ Предупреждение",
      "✗ Критично",
      "✗ Критично",
    ]);
  });
});

describe("compatibility checks", () => {
  const analysisWith = (ram: Partial<RamAnalysis>, rest: Partial<HardwareAnalysis> = {}): HardwareAnalysis => ({
    ...sampleHardwareAnalysis(),
    ram: ramWith(ram),
    ...rest,
  });

  it("checks a well-tuned system in display order", () => {
    expect(compatibilityChecks(sampleHardwareAnalysis())).toEqual([
      { label: "CPU × RAM скорость", ok: true, value: "6000 МГц / рек. 6000 МГц", tip: "Оптимально для данного CPU" },
      { label: "Dual Channel", ok: true, value: "Dual", tip: "Все каналы задействованы" },
      { label: "XMP / EXPO профиль", ok: true, value: "Активен (6000 МГц)", tip: null },
      { label: "CPU Boost Clock", ok: true, value: "4950 / 5050 МГц", tip: "Boost работает в норме" },
      { label: "Хранилище CS2", ok: true, value: "NVMe PCIe", tip: "Оптимально" },
      { label: "Infinity Fabric", ok: true, value: "1:1", tip: "FCLK = MCLK, латентность оптимальна" },
    ]);
  });

  it("explains a slow single-channel memory without its profile on a 2:1 DDR4 fabric", () => {
    const checks = compatibilityChecks(
      analysisWith({
        channel_mode: "Single",
        running_mhz: 5400,
        xmp_rated_mhz: 6000,
        xmp_enabled: false,
        fabric_ratio: "2:1 (DDR4-4000)",
      }),
    );
    expect(checks.map(({ label, ok, value, tip }) => [label, ok, value, tip])).toEqual([
      ["CPU × RAM скорость", false, "5400 МГц / рек. 6000 МГц", "+600 МГц до sweet-spot"],
      ["Dual Channel", false, "Single", "Потеря ~50% bandwidth памяти"],
      ["XMP / EXPO профиль", false, "Выключен (5400→6000 МГц)", "Включите в BIOS для немедленного прироста"],
      ["CPU Boost Clock", true, "4950 / 5050 МГц", "Boost работает в норме"],
      ["Хранилище CS2", true, "NVMe PCIe", "Оптимально"],
      ["Infinity Fabric", false, "2:1", "Для AM4: снизьте до DDR4-3600 для 1:1 режима"],
    ]);
    expect(compatibilityChecks(analysisWith({ fabric_ratio: "2:1 DDR5-8000" })).at(-1)?.tip).toBe(
      "Для AM5: снизьте до DDR5-6000 или повысьте FCLK в BIOS",
    );
  });

  it("leaves out the fabric row for N/A and the storage row without a system drive", () => {
    const analysis = analysisWith(
      { fabric_ratio: "N/A" },
      { storage: sampleHardwareAnalysis().storage.map((device) => ({ ...device, is_system_drive: false })) },
    );
    expect(compatibilityChecks(analysis).map((check) => check.label)).toEqual([
      "CPU × RAM скорость",
      "Dual Channel",
      "XMP / EXPO профиль",
      "CPU Boost Clock",
    ]);
  });

  it("checks nothing of the memory when no module was read", () => {
    const unread = analysisWith({ modules: [], channel_mode: "Unknown", running_mhz: 0, xmp_rated_mhz: 0, fabric_ratio: "N/A" });
    expect(compatibilityChecks(unread).map((check) => check.label)).toEqual(["CPU Boost Clock", "Хранилище CS2"]);
  });

  it("rates a hard disk as the system drive", () => {
    const hdd = { ...sampleHardwareAnalysis().storage[1], is_system_drive: true };
    expect(compatibilityChecks(analysisWith({}, { storage: [hdd] }))[4]).toEqual({
      label: "Хранилище CS2",
      ok: false,
      value: "HDD",
      tip: "Медленно — рекомендуется SSD",
    });
  });
});

describe("issues", () => {
  it.each([
    [1, "проблема"],
    [2, "проблемы"],
    [4, "проблемы"],
    [5, "проблем"],
    [21, "проблем"],
  ])("%i issues are headed with %s", (count, word) => {
    expect(problemsWord(count)).toBe(word);
  });

  it("lists critical, then warning, then info issues in list order, and no ok issues", () => {
    const issue = (severity: "critical" | "warning" | "info" | "ok", title: string) => ({
      severity,
      component: "cpu",
      title,
      description: "",
      fixes: [],
    });
    const issues = [issue("info", "i1"), issue("ok", "o1"), issue("warning", "w1"), issue("critical", "c1"), issue("warning", "w2")];
    expect(listedIssues(issues).map((i) => i.title)).toEqual(["c1", "w1", "w2", "i1"]);
  });

  it("names known components in Russian and shows others as written", () => {
    expect(["cpu", "compatibility", "network", "constructor"].map(componentName)).toEqual([
      "Процессор",
      "Совместимость",
      "network",
      "constructor",
    ]);
  });
});

describe("video recommendation", () => {
  it("takes over only the recommended fields that are present, in order", () => {
    expect(videoChangesOf({ texture_detail: 2, msaa_samples: 4, resolution_width: 1920 })).toEqual([
      ["textureDetail", 2],
      ["msaaSamples", 4],
    ]);
    expect(
      videoChangesOf({ low_latency: 0, vsync: 0, shader_quality: 1, ao_detail: null, cmaa_enable: false, high_dpi: null }),
    ).toEqual([
      ["shaderQuality", 1],
      ["vsync", 0],
      ["lowLatency", 0],
    ]);
  });

  it("styles an unknown preset like Medium", () => {
    expect(presetStyleOf("High (mock)")).toEqual(presetStyleOf("Medium"));
    expect(presetStyleOf("Ultra").text).toBe("text-purple-400");
  });
});
