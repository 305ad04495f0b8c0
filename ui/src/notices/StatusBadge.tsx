import { CircleCheck, TriangleAlert } from "lucide-react";

export type ScreenStatus = "mvp" | "beta";

const BADGES = {
  mvp: { label: "MVP", Icon: CircleCheck, colours: "border-emerald-500/40 bg-emerald-500/10 text-emerald-400" },
  beta: { label: "Beta", Icon: TriangleAlert, colours: "border-yellow-500/40 bg-yellow-500/10 text-yellow-400" },
} as const;

export function StatusBadge({ status, compact = false }: { status: ScreenStatus; compact?: boolean }) {
  const { label, Icon, colours } = BADGES[status];
  return (
    <span
      className={`inline-flex items-center gap-1 rounded-full border font-medium leading-none ${colours} ${
        compact ? "px-1.5 py-0.5 text-[10px]" : "px-2 py-1 text-xs"
      }`}
    >
      {!compact && <Icon aria-hidden className="size-3.5" />}
      {label}
    </span>
  );
}
