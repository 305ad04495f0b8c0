import type { ReactNode } from "react";

/** The 320 px settings panel on the left of an editor tab. */
export function EditorPanel({ children }: { children: ReactNode }) {
  return <aside className="w-80 shrink-0 space-y-5 overflow-auto rounded-lg border bg-card/60 p-4">{children}</aside>;
}

/** A labelled row of choice buttons inside a panel section. */
export function ChoiceRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="space-y-1.5" role="group" aria-label={label}>
      <div className="text-sm text-muted-foreground">{label}</div>
      <div className="flex flex-wrap gap-1">{children}</div>
    </div>
  );
}
