import type { VideoConfigInput } from "../bridge/types";
import type { VideoSettings } from "../stores/gameSettings/sections";

export interface PresetStyle {
  frame: string;
  background: string;
  text: string;
}

// Written out in full so the style sheet keeps every class.
const PRESET_STYLES: Record<string, PresetStyle> = {
  Low: { frame: "border-yellow-500/30", background: "bg-yellow-500/8", text: "text-yellow-400" },
  Medium: { frame: "border-blue-500/30", background: "bg-blue-500/8", text: "text-blue-400" },
  High: { frame: "border-green-500/30", background: "bg-green-500/8", text: "text-green-400" },
  Ultra: { frame: "border-purple-500/30", background: "bg-purple-500/8", text: "text-purple-400" },
};

/** Any other preset name looks like Medium. */
export const presetStyleOf = (presetName: string): PresetStyle =>
  Object.hasOwn(PRESET_STYLES, presetName) ? PRESET_STYLES[presetName] : PRESET_STYLES.Medium;

type NumericVideoField = { [K in keyof VideoSettings]: VideoSettings[K] extends number ? K : never }[keyof VideoSettings];

/** The recommended fields the constructor's video section takes over, in the order they are applied. */
const APPLIED_FIELDS: readonly [keyof VideoConfigInput, NumericVideoField][] = [
  ["shader_quality", "shaderQuality"],
  ["texture_detail", "textureDetail"],
  ["shadow_quality", "shadowQuality"],
  ["msaa_samples", "msaaSamples"],
  ["particle_detail", "particleDetail"],
  ["ao_detail", "aoDetail"],
  ["vsync", "vsync"],
  ["texture_filter_quality", "textureFilterQuality"],
  ["low_latency", "lowLatency"],
];

/** The video-section changes of a recommendation: its non-null applied fields, in order. */
export function videoChangesOf(config: VideoConfigInput): [NumericVideoField, number][] {
  return APPLIED_FIELDS.flatMap(([from, to]) => {
    const value = config[from];
    return typeof value === "number" ? [[to, value] as [NumericVideoField, number]] : [];
  });
}
