import { SkeletonBar } from "./SkeletonBar";

interface StatTileProps {
  label: string;
  value: string;
  detail?: string;
  /** The value is not known yet: bars stand in its place. */
  pending?: boolean;
}

export function StatTile({ label, value, detail, pending = false }: StatTileProps) {
  return (
    <div className="min-w-0 rounded-lg border border-border bg-card/60 p-4">
      <div className="text-xs text-muted-foreground">{label}</div>
      {pending ? (
        <div className="space-y-2 py-1.5">
          <SkeletonBar width="60%" />
          {detail !== undefined && <SkeletonBar width="80%" />}
        </div>
      ) : (
        <>
          <div className="truncate text-xl font-bold" title={value}>
            {value}
          </div>
          {detail && <div className="truncate text-xs text-muted-foreground">{detail}</div>}
        </>
      )}
    </div>
  );
}
