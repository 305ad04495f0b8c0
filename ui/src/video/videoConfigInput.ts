// The video section as the argument of the back end's video file writer.

import type { VideoConfigInput } from "../bridge/types";
import { DEFAULT_VIDEO, type VideoSettings } from "../stores/gameSettings/sections";

type WrittenVideoConfig = { [K in keyof VideoConfigInput]-?: NonNullable<VideoConfigInput[K]> };

/** Each field of the writer's record and the video section field it is filled from, in the record's order. */
const FIELDS: readonly (readonly [keyof VideoConfigInput, keyof VideoSettings])[] = [
  ["resolution_width", "resWidth"],
  ["resolution_height", "resHeight"],
  ["refresh_rate", "refreshRate"],
  ["display_mode", "displayMode"],
  ["aspect_ratio_mode", "aspectRatioMode"],
  ["vsync", "vsync"],
  ["shader_quality", "shaderQuality"],
  ["texture_filter_quality", "textureFilterQuality"],
  ["msaa_samples", "msaaSamples"],
  ["cmaa_enable", "cmaaEnable"],
  ["shadow_quality", "shadowQuality"],
  ["texture_detail", "textureDetail"],
  ["particle_detail", "particleDetail"],
  ["ao_detail", "aoDetail"],
  ["fsr_detail", "fsrDetail"],
  ["low_latency", "lowLatency"],
  ["cpu_level", "cpuLevel"],
  ["gpu_level", "gpuLevel"],
  ["gpu_mem_level", "gpuMemLevel"],
  ["high_dpi", "highDpi"],
];

const U32 = { min: 0, max: 4294967295 };
const I32 = { min: -2147483648, max: 2147483647 };

/** A whole number in the range, or null: fractions are rounded, anything else does not fit. */
function wholeIn(value: unknown, { min, max }: { min: number; max: number }): number | null {
  if (typeof value !== "number" || !Number.isFinite(value)) return null;
  const whole = Math.round(value) || 0;
  return whole >= min && whole <= max ? whole : null;
}

/**
 * Every field given, integers where the writer takes integers and switches as booleans.
 * A value of another kind (an old profile, an edited store) is sent as its default.
 */
export function videoConfigInputOf(video: VideoSettings): WrittenVideoConfig {
  const config: Record<string, number | boolean> = {};
  for (const [key, field] of FIELDS) {
    const fallback = DEFAULT_VIDEO[field];
    const value: unknown = video[field];
    if (typeof fallback === "boolean") config[key] = typeof value === "boolean" ? value : fallback;
    else config[key] = wholeIn(value, key === "fsr_detail" ? I32 : U32) ?? fallback;
  }
  return config as WrittenVideoConfig;
}
