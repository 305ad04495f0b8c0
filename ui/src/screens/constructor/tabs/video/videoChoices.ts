// The fixed choices of the video tab: presets, label lists and button values.

import type { VideoSettings } from "../../../../stores/gameSettings/sections";

export interface ResolutionPreset {
  label: string;
  resWidth: number;
  resHeight: number;
  aspectRatioMode: number;
}

export const RESOLUTION_PRESETS: readonly ResolutionPreset[] = [
  { label: "1024×768 (4:3)", resWidth: 1024, resHeight: 768, aspectRatioMode: 0 },
  { label: "1280×960 (4:3)", resWidth: 1280, resHeight: 960, aspectRatioMode: 0 },
  { label: "1440×1080 (4:3)", resWidth: 1440, resHeight: 1080, aspectRatioMode: 0 },
  { label: "1280×1024 (5:4)", resWidth: 1280, resHeight: 1024, aspectRatioMode: 0 },
  { label: "1366×768 (16:9)", resWidth: 1366, resHeight: 768, aspectRatioMode: 1 },
  { label: "1920×1080 (16:9)", resWidth: 1920, resHeight: 1080, aspectRatioMode: 1 },
  { label: "2560×1440 (16:9)", resWidth: 2560, resHeight: 1440, aspectRatioMode: 1 },
  { label: "3440×1440 (21:9)", resWidth: 3440, resHeight: 1440, aspectRatioMode: 2 },
];

/** A preset button is highlighted when width and height both match. */
export const presetMatches = (preset: ResolutionPreset, video: Pick<VideoSettings, "resWidth" | "resHeight">) =>
  preset.resWidth === video.resWidth && preset.resHeight === video.resHeight;

/** Index = stored value. */
export const DISPLAY_MODES = ["Оконный", "Полный экран", "Безрамочный"] as const;
export const QUALITY_LEVELS = ["Очень низко", "Низко", "Средне", "Высоко", "Очень высоко"] as const;
export const SHADER_LEVELS = ["Низко", "Средне", "Высоко", "Очень высоко"] as const;
export const TEXTURE_FILTERS = ["Билинейная", "Трилинейная", "Анизо 2x", "Анизо 4x", "Анизо 8x", "Анизо 16x"] as const;
export const LOW_LATENCY_MODES = ["Выкл", "Включён", "Включён + Boost"] as const;

export const MSAA_CHOICES: readonly (readonly [string, number])[] = [
  ["Выкл", 0],
  ["2x", 2],
  ["4x", 4],
  ["8x", 8],
];

export const REFRESH_RATES = [60, 75, 100, 120, 144, 165, 240, 360] as const;

/** The label of a stored value, or the number itself when the list has none for it. */
export const labelOf = (labels: readonly string[], value: number): string =>
  Number.isInteger(value) && value >= 0 && value < labels.length ? labels[value] : String(value);

export type ReadyPresetSettings = Pick<
  VideoSettings,
  | "shaderQuality"
  | "textureDetail"
  | "shadowQuality"
  | "particleDetail"
  | "aoDetail"
  | "textureFilterQuality"
  | "msaaSamples"
  | "cmaaEnable"
  | "vsync"
  | "lowLatency"
  | "cpuLevel"
  | "gpuLevel"
  | "gpuMemLevel"
  | "fsrDetail"
>;

export interface ReadyPreset {
  id: "competitive" | "balanced" | "quality";
  label: string;
  description: string;
  /** The fields it sets, in the order they are written. */
  settings: ReadyPresetSettings;
}

export const READY_PRESETS: readonly ReadyPreset[] = [
  {
    id: "competitive",
    label: "Competitive",
    description: "Макс. FPS · всё на минимум",
    settings: { shaderQuality: 0, textureDetail: 0, shadowQuality: 0, particleDetail: 0, aoDetail: 0, textureFilterQuality: 0, msaaSamples: 0, cmaaEnable: false, vsync: 0, lowLatency: 2, cpuLevel: 2, gpuLevel: 1, gpuMemLevel: 1, fsrDetail: 0 },
  },
  {
    id: "balanced",
    label: "Balanced",
    description: "Баланс качества и FPS",
    settings: { shaderQuality: 1, textureDetail: 1, shadowQuality: 1, particleDetail: 1, aoDetail: 1, textureFilterQuality: 2, msaaSamples: 0, cmaaEnable: true, vsync: 0, lowLatency: 1, cpuLevel: 2, gpuLevel: 2, gpuMemLevel: 2, fsrDetail: 0 },
  },
  {
    id: "quality",
    label: "Quality",
    description: "Максимальное качество",
    settings: { shaderQuality: 3, textureDetail: 3, shadowQuality: 4, particleDetail: 3, aoDetail: 4, textureFilterQuality: 5, msaaSamples: 4, cmaaEnable: false, vsync: 0, lowLatency: 1, cpuLevel: 3, gpuLevel: 3, gpuMemLevel: 3, fsrDetail: 0 },
  },
];
