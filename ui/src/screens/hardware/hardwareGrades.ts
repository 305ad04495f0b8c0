import type { CpuProfile, GpuProfile, HardwareAnalysis, RamAnalysis, StorageDevice } from "../../bridge/types";

export type Highlight = "good" | "warn" | "bad" | "none";

export const HIGHLIGHT_CLASSES: Record<Highlight, string> = {
  good: "text-green-400",
  warn: "text-yellow-400",
  bad: "text-red-400",
  none: "",
};

const GREEN = "#22c55e";
const YELLOW = "#eab308";
const RED = "#ef4444";

export function scoreGrade(score: number): { colour: string; word: string } {
  if (score >= 80) return { colour: GREEN, word: "Отлично" };
  if (score >= 55) return { colour: YELLOW, word: "Требует внимания" };
  return { colour: RED, word: "Проблемы" };
}

/** The deficit is negative while the processor stays below its expected boost. */
export const boostOk = (cpu: CpuProfile) => cpu.boost_deficit_mhz >= -150;
export const boostSeverelyLow = (cpu: CpuProfile) => cpu.boost_deficit_mhz < -300;

export function boostHighlight(cpu: CpuProfile): Highlight {
  if (boostOk(cpu)) return "good";
  return boostSeverelyLow(cpu) ? "bad" : "warn";
}

/** The fill of the boost bar in percent, or null when the bar is not drawn. */
export function boostBarFill(current: number, expected: number, base: number): { fill: number; colour: string } | null {
  const range = expected - base;
  if (range <= 0) return null;
  const fill = Math.min(((current - base) / range) * 100, 110);
  return { fill: Math.max(fill, 2), colour: fill >= 90 ? GREEN : fill >= 70 ? YELLOW : RED };
}

/** Clocks, channels and timings are known only from readable modules. */
export const modulesRead = (ram: RamAnalysis) => ram.modules.length > 0;

/** The memory profile counts as on when it is reported on or the memory runs within 200 MHz of it. */
export const xmpOn = (ram: RamAnalysis) => ram.xmp_enabled || ram.running_mhz >= ram.xmp_rated_mhz - 200;

export function latencyGrade(ns: number): { highlight: Highlight; word: string } {
  if (ns < 12) return { highlight: "good", word: "отлично" };
  if (ns < 16) return { highlight: "warn", word: "норма" };
  return { highlight: "bad", word: "высокая" };
}

export const fabricShown = (ram: RamAnalysis) => ram.fabric_ratio !== "N/A";
export const fabricOneToOne = (ram: RamAnalysis) => ram.fabric_ratio.startsWith("1:1");
export const dualOrBetter = (ram: RamAnalysis) => ram.channel_mode === "Dual" || ram.channel_mode === "Quad";

export const systemDrive = (storage: StorageDevice[]) => storage.find((device) => device.is_system_drive);

export const shortCpuModel = (model: string) => model.replace("AMD ", "").replace("Intel(R) ", "");
export const shortGpuModel = (model: string) => model.replace("NVIDIA GeForce ", "").replace("AMD Radeon ", "");

/** Whole gigabytes of a size in megabytes. */
export const wholeGb = (mb: number) => Math.round(mb / 1024);

export const vramFor4k = (gpu: GpuProfile) => gpu.vram_ok_for_cs2 && gpu.vram_mb >= 8192;

export function vramHighlight(gpu: GpuProfile): Highlight {
  if (!gpu.vram_ok_for_cs2) return "warn";
  return vramFor4k(gpu) ? "good" : "none";
}

export function severityCounts(analysis: HardwareAnalysis) {
  const count = (severity: string) => analysis.issues.filter((issue) => issue.severity === severity).length;
  return { critical: count("critical"), warning: count("warning") };
}
