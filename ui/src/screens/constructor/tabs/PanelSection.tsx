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

/** Puts every field of a settings section back to its default through the section's setter. */
export function resetSection<S extends object>(defaults: S, set: <K extends keyof S>(field: K, value: S[K]) => void) {
  for (const field of Object.keys(defaults) as (keyof S)[]) set(field, defaults[field]);
}

export function ResetButton({ onClick }: { onClick: () => void }) {
  return (
    <button type="button" onClick={onClick} className="w-full rounded-md border px-3 py-1.5 text-sm hover:bg-muted">
      Сбросить
    </button>
  );
}
