/** A pulsing placeholder while data loads. */
export function SkeletonBar({ width }: { width: string }) {
  return <div data-skeleton className="h-3 animate-pulse rounded bg-muted" style={{ width }} />;
}
