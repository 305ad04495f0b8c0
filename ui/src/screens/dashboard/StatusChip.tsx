import type { LucideIcon } from "lucide-react";
import { CHIP_TONE_CLASSES, type ChipTone } from "./statusChips";

export function StatusChip({ icon: Icon, tone, text }: { icon: LucideIcon; tone: ChipTone; text: string }) {
  return (
    <span
      data-tone={tone}
      className={`inline-flex items-center gap-1.5 rounded-full border px-3 py-1 text-xs ${CHIP_TONE_CLASSES[tone]}`}
    >
      <Icon aria-hidden className={`size-3.5 ${tone === "load" ? "animate-spin" : ""}`} />
      {text}
    </span>
  );
}
