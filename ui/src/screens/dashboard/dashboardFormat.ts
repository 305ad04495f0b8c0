import type { CurrentConfig, SystemInfo } from "../../bridge/types";
import type { VideoSettings } from "../../stores/gameSettings/sections";

// Formatters of the overview. `en` picks the English variant of a text.

const noData = (en: boolean) => (en ? "no data" : "нет данных");

export function formatMegabytes(mb: number | null | undefined, en: boolean): string {
  if (mb == null || !(mb > 0)) return noData(en);
  return `${(mb / 1024).toFixed(1)} ${en ? "GB" : "ГБ"}`;
}

export function formatMegahertz(mhz: number | null | undefined, en: boolean): string {
  if (mhz == null || !(mhz > 0)) return noData(en);
  if (mhz >= 1000) return `${(mhz / 1000).toFixed(2)} ${en ? "GHz" : "ГГц"}`;
  return `${mhz} ${en ? "MHz" : "МГц"}`;
}

/** Local date and time of a profile's last change, every part two digits. */
export function formatProfileDate(unixSeconds: number | null | undefined, en: boolean): string {
  if (!unixSeconds) return en ? "no date" : "нет даты";
  return new Date(unixSeconds * 1000).toLocaleString(en ? "en-US" : "ru-RU", {
    day: "2-digit",
    month: "2-digit",
    year: "2-digit",
    hour: "2-digit",
    minute: "2-digit",
  });
}

/** Used memory and its whole percentage; 0 without information or a total. */
export function memoryUsage(info: SystemInfo | null): { usedMb: number; usedPercent: number } {
  const total = info?.ram.total_mb ?? 0;
  const usedMb = info ? total - info.ram.available_mb : 0;
  return { usedMb, usedPercent: total > 0 ? Math.round((usedMb / total) * 100) : 0 };
}

export function displayModeText(mode: number, en: boolean): string {
  if (mode === 1) return en ? "fullscreen" : "полный экран";
  if (mode === 2) return en ? "borderless" : "без рамки";
  return en ? "window" : "окно";
}

/** Narrow screens and the 4:3 mode preview in 4:3. */
export function previewAspect(video: Pick<VideoSettings, "aspectRatioMode" | "resWidth" | "resHeight">): "4:3" | "16:9" {
  return video.aspectRatioMode === 0 || video.resWidth / video.resHeight < 1.45 ? "4:3" : "16:9";
}

export const configsRead = (config: CurrentConfig | null) => Object.keys(config?.raw ?? {}).length > 0;

/**
 * A setting's text as a player writes it: a plain decimal loses the zeros the game pads it with
 * ("2.500000" reads "2.5"); any other text is shown as read.
 */
export function settingText(text: string): string {
  const decimal = /^(-?\d+)\.(\d*?)0*$/.exec(text);
  if (!decimal) return text;
  const [, whole, fraction] = decimal;
  return fraction ? `${whole}.${fraction}` : whole === "-0" ? "0" : whole;
}
