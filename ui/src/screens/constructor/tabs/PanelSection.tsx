import { CircleHelp } from "lucide-react";
import type { ReactNode } from "react";

/** A titled group of controls inside an editor panel. */
export function PanelSection({ title, help, children }: { title: ReactNode; help?: string; children: ReactNode }) {
  return (
    <section className="space-y-2">
      <h3 className="flex items-center gap-1.5 text-sm font-semibold text-muted-foreground">
        {title}
        {help && <HelpTip text={help} />}
      </h3>
      {children}
    </section>
  );
}

/** A help icon whose tooltip is the text. */
export function HelpTip({ text }: { text: string }) {
  return (
    <span title={text} aria-label={text} role="img" className="inline-flex text-muted-foreground">
      <CircleHelp aria-hidden className="size-3.5" />
    </span>
  );
}

export function ResetButton({ onClick }: { onClick: () => void }) {
  return (
    <button type="button" onClick={onClick} className="w-full rounded-md border px-3 py-1.5 text-sm hover:bg-muted">
      Сбросить
    </button>
  );
}
