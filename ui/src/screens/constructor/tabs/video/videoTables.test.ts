import { describe, expect, it } from "vitest";
import { DEFAULT_VIDEO, type VideoSettings } from "../../../../stores/gameSettings/sections";
import { videoConfigInputOf } from "../../../../video/videoConfigInput";
import { presetMatches, READY_PRESETS, RESOLUTION_PRESETS } from "./videoChoices";
import { videoSummaryRows } from "./videoSummary";

describe("the video file argument", () => {
  const written = (video: VideoSettings) => {
    const outcome = videoConfigInputOf(video);
    if (!("config" in outcome)) throw new Error(outcome.refusal);
    return outcome.config;
  };

  it("sends every field of the default section, in the writer's order", () => {
    expect(Object.entries(written({ ...DEFAULT_VIDEO }))).toEqual([
      ["resolution_width", 1920],
      ["resolution_height", 1080],
      ["refresh_rate", 144],
      ["display_mode", 1],
      ["aspect_ratio_mode", 1],
      ["vsync", 0],
      ["shader_quality", 0],
      ["texture_filter_quality", 0],
      ["msaa_samples", 0],
      ["cmaa_enable", false],
      ["shadow_quality", 0],
      ["texture_detail", 0],
      ["particle_detail", 0],
      ["ao_detail", 0],
      ["fsr_detail", 0],
      ["low_latency", 1],
      ["cpu_level", 2],
      ["gpu_level", 2],
      ["gpu_mem_level", 2],
      ["high_dpi", false],
    ]);
  });

  it("sends the edges of what the writer reads as they are", () => {
    const config = written({ ...DEFAULT_VIDEO, resWidth: 4294967295, resHeight: 0, fsrDetail: -2147483648, cmaaEnable: true });
    expect(config).toMatchObject({ resolution_width: 4294967295, resolution_height: 0, fsr_detail: -2147483648, cmaa_enable: true });
  });

  const U32 = "целым числом от 0 до 4294967295";
  it.each([
    [{ resWidth: -5 }, `«Ширина» должно быть ${U32}, сейчас -5`],
    [{ resHeight: 99999999999 }, `«Высота» должно быть ${U32}, сейчас 99999999999`],
    [{ refreshRate: 59.94 }, `«Частота обновления» должно быть ${U32}, сейчас 59.94`],
    [{ resWidth: "2560" }, `«Ширина» должно быть ${U32}, сейчас "2560"`],
    [{ shadowQuality: null }, `«Тени» должно быть ${U32}, сейчас null`],
    [{ gpuLevel: Number.NaN }, `«gpu_level» должно быть ${U32}, сейчас NaN`],
    [{ fsrDetail: 2 ** 31 }, "«fsr_detail» должно быть целым числом от -2147483648 до 2147483647, сейчас 2147483648"],
    [{ highDpi: 1 }, "«High DPI» должно быть вкл или выкл, сейчас 1"],
  ])("refuses %o, naming the field and its range", (change, reason) => {
    const outcome = videoConfigInputOf({ ...DEFAULT_VIDEO, ...change } as unknown as VideoSettings);
    expect(outcome).toEqual({ refusal: `Не записано: ${reason}` });
  });
});

describe("video presets", () => {
  it("a resolution preset is highlighted only when width and height both match", () => {
    const ultrawide = RESOLUTION_PRESETS.find((p) => p.label === "3440×1440 (21:9)")!;
    expect(ultrawide).toMatchObject({ resWidth: 3440, resHeight: 1440, aspectRatioMode: 2 });
    const matching = (video: Pick<VideoSettings, "resWidth" | "resHeight">) =>
      RESOLUTION_PRESETS.filter((p) => presetMatches(p, video)).map((p) => p.label);
    expect(matching(DEFAULT_VIDEO)).toEqual(["1920×1080 (16:9)"]);
    expect(matching({ resWidth: 2000, resHeight: 1080 })).toEqual([]);
  });

  it.each([
    ["quality", { msaaSamples: 4, cmaaEnable: false, aoDetail: 4, textureFilterQuality: 5, cpuLevel: 3 }],
    ["balanced", { msaaSamples: 0, cmaaEnable: true, shaderQuality: 1, lowLatency: 1, gpuLevel: 2 }],
    ["competitive", { shadowQuality: 0, lowLatency: 2, gpuLevel: 1, gpuMemLevel: 1, vsync: 0 }],
  ])("the ready preset %s", (id, fields) => {
    const preset = READY_PRESETS.find((p) => p.id === id)!;
    expect(preset.settings).toMatchObject(fields);
    expect(Object.keys(preset.settings)).toHaveLength(14);
  });
});

describe("the summary card", () => {
  const rows = (change: Partial<VideoSettings>) => Object.fromEntries(videoSummaryRows({ ...DEFAULT_VIDEO, ...change }));

  it("reads the defaults", () => {
    expect(rows({})).toEqual({
      Разрешение: "1920×1080 @ 144Hz",
      Режим: "Полный экран",
      Шейдеры: "Низко",
      Тени: "Очень низко",
      MSAA: "Выкл",
      "NVIDIA Reflex": "Включён",
      "V-Sync": "Выкл",
    });
  });

  it.each([
    [{ displayMode: 0 }, "Режим", "Оконный"],
    [{ displayMode: 2 }, "Режим", "Безрамочный"],
    [{ displayMode: 7 }, "Режим", "Полный экран"],
    [{ shaderQuality: 3 }, "Шейдеры", "Очень высоко"],
    [{ shaderQuality: 9 }, "Шейдеры", "9"],
    [{ shadowQuality: 4 }, "Тени", "Очень высоко"],
    [{ msaaSamples: 8 }, "MSAA", "8x"],
    [{ lowLatency: 2 }, "NVIDIA Reflex", "Включён + Boost"],
    [{ vsync: 2 }, "V-Sync", "Вкл"],
  ])("%o shows %s as %s", (change, label, shown) => {
    expect(rows(change)[label]).toBe(shown);
  });
});
