// The video section as the argument of the back end's video file writer. A value
// the writer cannot take is refused, never replaced: what is shown is what is written.

import type { VideoConfigInput } from "../bridge/types";
import { VIDEO_TABLE, type VideoSettings } from "../stores/gameSettings/sections";
import type { AnySetting } from "../stores/gameSettings/settingDescriptor";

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
 * writer accepts and the field's name as the tab shows it (the record's own name where the
 * tab shows that), in the record's order, which is the section's.
 */
const FIELDS = Object.entries(VIDEO_TABLE).flatMap(([field, setting]: [string, AnySetting]) => {
  if (setting.file === undefined) return [];
  const accepts = typeof setting.default === "boolean" ? SWITCH : setting.signed ? I32 : U32;
  return [[setting.file, field as keyof VideoSettings, accepts, setting.label ?? setting.file] as const];
});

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
