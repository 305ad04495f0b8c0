/** A still block where a screen's content is drawn next (no animation, which would keep the page drawing). */
export function LoadingBlock({ className = "" }: { className?: string }) {
  return <div aria-busy="true" className={`h-64 rounded-lg bg-muted/40 ${className}`} />;
}
