import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

interface SectionCardProps {
  icon: LucideIcon;
  title: string;
  /** Spans two of the three columns of a wide layout. */
  wide?: boolean;
  children: ReactNode;
}

export function SectionCard({ icon: Icon, title, wide = false, children }: SectionCardProps) {
  return (
    <section
      aria-label={title}
      className={`space-y-3 rounded-lg border border-border bg-card/60 p-4 ${wide ? "xl:col-span-2" : ""}`}
    >
      <h2 className="flex items-center gap-2 text-xs font-semibold uppercase tracking-wide text-muted-foreground">
        <Icon aria-hidden className="size-4 text-primary" />
        {title}
      </h2>
      {children}
    </section>
  );
}
