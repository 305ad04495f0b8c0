import { ink } from "../../../styles/ink";

/** A labelled figure in its colour. */
export function StatTile({ label, value, color }: { label: string; value: string; color: string }) {
  return (
    <div className="rounded-lg border border-border bg-background/40 p-3">
      <div className="text-xs text-muted-foreground">{label}</div>
      <div className="mt-1 font-mono text-lg font-bold" style={{ color: ink(color) }}>
        {value}
      </div>
    </div>
  );
}
