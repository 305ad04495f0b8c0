import type { ReactNode } from "react";

interface Props {
  side: "left" | "right";
  /** What the panel holds, as a screen reader names it. */
  label: string;
  open: boolean;
  onToggle: () => void;
  foldTitle: string;
  openTitle: string;
  children: ReactNode;
}

/** A 320 px side panel that folds to a 48 px strip with one button. */
export function SidePanel({ side, label, open, onToggle, foldTitle, openTitle, children }: Props) {
  const towardsEdge = side === "left" ? "‹" : "›";
  const awayFromEdge = side === "left" ? "›" : "‹";
  const button = (
    <button
      type="button"
      title={open ? foldTitle : openTitle}
      aria-label={open ? foldTitle : openTitle}
      onClick={onToggle}
      className="inline-flex size-8 items-center justify-center rounded-md border text-lg leading-none hover:bg-muted"
    >
      {open ? towardsEdge : awayFromEdge}
    </button>
  );
  if (!open) {
    return (
      <aside data-panel={side} aria-label={label} className="flex w-12 shrink-0 justify-center rounded-lg border bg-card/60 py-2">
        {button}
      </aside>
    );
  }
  return (
    <aside data-panel={side} aria-label={label} className="flex w-80 shrink-0 flex-col rounded-lg border bg-card/60">
      <div className={`flex p-2 ${side === "left" ? "justify-end" : "justify-start"}`}>{button}</div>
      <div className="min-h-0 flex-1 space-y-5 overflow-auto px-4 pb-4">{children}</div>
    </aside>
  );
}
