import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { HIGHLIGHT_CLASSES, type Highlight } from "./hardwareGrades";

export function HardwareCard({ icon: Icon, title, children }: { icon: LucideIcon; title: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="space-y-3 rounded-lg border border-border bg-card/60 p-4">
      <h2 className="flex items-center gap-2 font-semibold">
        <Icon aria-hidden className="size-4 text-primary" />
        {title}
      </h2>
      {children}
    </section>
  );
}

interface HardwareRowProps {
  label: string;
  value: string;
  sub?: string;
  highlight?: Highlight;
}

export function HardwareRow({ label, value, sub, highlight = "none" }: HardwareRowProps) {
  return (
    <div className="flex items-start justify-between gap-4 text-sm">
      <span className="text-muted-foreground">{label}</span>
      <div className="text-right">
        <div className={`font-mono ${HIGHLIGHT_CLASSES[highlight]}`} data-highlight={highlight}>
          {value}
        </div>
        {sub && <div className="text-xs text-muted-foreground">{sub}</div>}
      </div>
    </div>
  );
}

/** A one-line verdict under a card's rows. */
export function StatusLine({ className, icon: Icon, text }: { className: string; icon: LucideIcon; text: string }) {
  return (
    <p className={`flex items-center gap-1.5 text-sm ${className}`}>
      <Icon aria-hidden className="size-4 shrink-0" />
      {text}
    </p>
  );
}
