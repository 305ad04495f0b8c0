export interface BottleneckStyle {
  text: string;
  panel: string;
}

const NONE: BottleneckStyle = { text: "text-muted-foreground", panel: "border-border" };

const STYLES: Record<string, BottleneckStyle> = {
  balanced: { text: "text-green-400", panel: "border-green-500/30 bg-green-500/5" },
  cpu: { text: "text-orange-400", panel: "border-orange-500/30 bg-orange-500/5" },
  gpu: { text: "text-blue-400", panel: "border-blue-500/30 bg-blue-500/5" },
  ram: { text: "text-yellow-400", panel: "border-yellow-500/30 bg-yellow-500/5" },
  vram: { text: "text-purple-400", panel: "border-purple-500/30 bg-purple-500/5" },
  thermal_cpu: { text: "text-red-500", panel: "border-red-500/40 bg-red-500/10" },
  thermal_gpu: { text: "text-red-500", panel: "border-red-500/40 bg-red-500/10" },
};

/** The style of a verdict's kind; no verdict or an unknown kind looks neutral. */
export function bottleneckStyle(kind: string | undefined): BottleneckStyle {
  return (kind !== undefined && Object.hasOwn(STYLES, kind) ? STYLES[kind] : undefined) ?? NONE;
}

export type BottleneckIcon = "check" | "flame" | "warning";

export function bottleneckIcon(kind: string): BottleneckIcon {
  if (kind === "balanced") return "check";
  return kind.startsWith("thermal") ? "flame" : "warning";
}

/** Severity as a percentage, shown only above 0. */
export const severityText = (severity: number) => (severity > 0 ? `${Math.round(severity * 100)}%` : null);
