import type { ReactNode } from "react";

/** A button of a set of choices; the chosen one is highlighted. */
export function ChoiceButton(props: { chosen: boolean; onClick: () => void; title?: string; children: ReactNode; className?: string }) {
  return (
    <button
      type="button"
      aria-pressed={props.chosen}
      title={props.title}
      onClick={props.onClick}
      className={`rounded-md border px-2 py-1 text-left text-xs ${
        props.chosen ? "border-primary bg-primary/15 text-primary" : "hover:bg-muted"
      } ${props.className ?? ""}`}
    >
      {props.children}
    </button>
  );
}
