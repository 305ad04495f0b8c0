import type { ReactNode } from "react";

interface Props {
  label: string;
  children: ReactNode;
  /** For a long text such as a path, in place of a count. */
  small?: boolean;
}

/** A labelled value at the head of a file preview. */
export function PreviewTile({ label, children, small = false }: Props) {
  return (
    <div className="min-w-0 rounded-md border bg-card/60 px-3 py-2" data-counter={label}>
      <div className="text-xs text-muted-foreground">{label}</div>
      <div className={small ? "break-all font-mono text-xs" : "font-mono text-lg font-semibold"}>{children}</div>
    </div>
  );
}
