export type ChipTone = "ok" | "warn" | "bad" | "load" | "neutral";

export const CHIP_TONE_CLASSES: Record<ChipTone, string> = {
  ok: "border-emerald-500/30 bg-emerald-500/10 text-emerald-300",
  warn: "border-yellow-500/30 bg-yellow-500/10 text-yellow-300",
  bad: "border-red-500/30 bg-red-500/10 text-red-300",
  load: "border-border bg-muted/40 text-muted-foreground",
  neutral: "border-border bg-muted/30 text-muted-foreground",
};

export interface StatusChipSpec {
  kind: "game" | "configuration" | "cloud";
  tone: ChipTone;
  text: string;
}

interface ChipFacts {
  detecting: boolean;
  found: boolean;
  configsRead: boolean;
  cloudSyncOn: boolean;
}

export function statusChips({ detecting, found, configsRead, cloudSyncOn }: ChipFacts): StatusChipSpec[] {
  return [
    detecting
      ? { kind: "game", tone: "load", text: "Поиск CS2" }
      : found
        ? { kind: "game", tone: "ok", text: "CS2 найден" }
        : { kind: "game", tone: "bad", text: "CS2 не найден" },
    configsRead
      ? { kind: "configuration", tone: "ok", text: "Конфиги прочитаны" }
      : { kind: "configuration", tone: "neutral", text: "Конфиги не загружены" },
    cloudSyncOn
      ? { kind: "cloud", tone: "warn", text: "Steam Cloud включён" }
      : { kind: "cloud", tone: "neutral", text: "Steam Cloud без предупреждений" },
  ];
}
