// The video section as the argument of the back end's video file writer. A value
// the writer cannot take is refused, never replaced: what is shown is what is written.

import type { VideoConfigInput } from "../bridge/types";
import type { VideoSettings } from "../stores/gameSettings/sections";

type WrittenVideoConfig = { [K in keyof VideoConfigInput]-?: NonNullable<VideoConfigInput[K]> };

interface WholeRange {
  min: number;
  max: number;
}

/** The writer reads these fields as unsigned or signed 32-bit integers. */
const U32: WholeRange = { min: 0, max: 4294967295 };
const I32: WholeRange = { min: -2147483648, max: 2147483647 };
const SWITCH = "switch";

/**
 * Each field of the writer's record, the video section field it is filled from, what the
 * writer accepts and the field's name as the tab shows it, in the record's order.
 */
const FIELDS: readonly (readonly [keyof VideoConfigInput, keyof VideoSettings, WholeRange | typeof SWITCH, string])[] = [
  ["resolution_width", "resWidth", U32, "Ширина"],
  ["resolution_height", "resHeight", U32, "Высота"],
  ["refresh_rate", "refreshRate", U32, "Частота обновления"],
  ["display_mode", "displayMode", U32, "Режим экрана"],
  ["aspect_ratio_mode", "aspectRatioMode", U32, "aspect_ratio_mode"],
  ["vsync", "vsync", U32, "V-Sync"],
  ["shader_quality", "shaderQuality", U32, "Шейдеры"],
  ["texture_filter_quality", "textureFilterQuality", U32, "Фильтрация текстур"],
  ["msaa_samples", "msaaSamples", U32, "MSAA"],
  ["cmaa_enable", "cmaaEnable", SWITCH, "CMAA (FXAA)"],
  ["shadow_quality", "shadowQuality", U32, "Тени"],
  ["texture_detail", "textureDetail", U32, "Текстуры"],
  ["particle_detail", "particleDetail", U32, "Частицы"],
  ["ao_detail", "aoDetail", U32, "Ambient Occlusion"],
  ["fsr_detail", "fsrDetail", I32, "fsr_detail"],
  ["low_latency", "lowLatency", U32, "NVIDIA Reflex (r_low_latency)"],
  ["cpu_level", "cpuLevel", U32, "cpu_level"],
  ["gpu_level", "gpuLevel", U32, "gpu_level"],
  ["gpu_mem_level", "gpuMemLevel", U32, "gpu_mem_level"],
  ["high_dpi", "highDpi", SWITCH, "High DPI"],
];

export type VideoConfigOutcome =
  | { readonly config: WrittenVideoConfig }
  | { readonly refusal: string };

const shown = (value: unknown) => (typeof value === "string" ? JSON.stringify(value) : String(value));

/** Why a value cannot be written, naming the field and what it may hold; null when it can. */
function refusalOf(value: unknown, accepts: WholeRange | typeof SWITCH, name: string): string | null {
  if (accepts === SWITCH) {
    return typeof value === "boolean" ? null : `Не записано: «${name}» должно быть вкл или выкл, сейчас ${shown(value)}`;
  }
  const fits = typeof value === "number" && Number.isInteger(value) && value >= accepts.min && value <= accepts.max;
  return fits ? null : `Не записано: «${name}» должно быть целым числом от ${accepts.min} до ${accepts.max}, сейчас ${shown(value)}`;
}

/** Every field given as it stands in the section, or the first field the writer cannot take. */
export function videoConfigInputOf(video: VideoSettings): VideoConfigOutcome {
  const config: Record<string, number | boolean> = {};
  for (const [key, field, accepts, name] of FIELDS) {
    const value: unknown = video[field];
    const refusal = refusalOf(value, accepts, name);
    if (refusal !== null) return { refusal };
    config[key] = value as number | boolean;
  }
  return { config: config as WrittenVideoConfig };
}
