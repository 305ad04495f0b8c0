import { Check, Cpu, Flame, HardDrive, MemoryStick, Monitor, Activity, Thermometer, Zap, type LucideIcon } from "lucide-react";
import type { StutterCause } from "../../../bridge/types";
import { CAUSE_LABELS, CAUSE_TIPS } from "./sessionTexts";

export interface StutterCauseStyle {
  label: string;
  color: string;
  Icon: LucideIcon;
  tip: string;
}

const COLORS_AND_ICONS: Record<StutterCause, { color: string; Icon: LucideIcon }> = {
  none: { color: "#6b7280", Icon: Check },
  cpu_spike: { color: "#f97316", Icon: Cpu },
  gpu_stall: { color: "#3b82f6", Icon: Monitor },
  ssd_io_stall: { color: "#a855f7", Icon: HardDrive },
  pagefile_hit: { color: "#eab308", Icon: MemoryStick },
  nvme_thermal: { color: "#ef4444", Icon: Thermometer },
  thermal_cpu: { color: "#ef4444", Icon: Flame },
  thermal_gpu: { color: "#ef4444", Icon: Flame },
  vram_pressure: { color: "#8b5cf6", Icon: Monitor },
  starter: { color: "#06b6d4", Icon: Zap },
  os_background: { color: "#64748b", Icon: HardDrive },
  os_jitter: { color: "#94a3b8", Icon: Activity },
};

/** The look of a stutter cause; an unknown key looks like "none". */
export function causeStyle(cause: string): StutterCauseStyle {
  const key = (Object.hasOwn(COLORS_AND_ICONS, cause) ? cause : "none") as StutterCause;
  return { ...COLORS_AND_ICONS[key], label: CAUSE_LABELS[key], tip: CAUSE_TIPS[key] };
}
