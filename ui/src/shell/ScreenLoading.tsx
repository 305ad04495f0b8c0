/**
 * What the content area shows from the click on while a screen's script is still loading: a
 * still outline of a heading and a few lines (no animation, which would keep the page drawing).
 */
export function ScreenLoading() {
  return (
    <div aria-busy="true" data-screen-loading className="space-y-3">
      <div className="h-7 w-48 rounded bg-muted" />
      <div className="h-3 w-96 max-w-full rounded bg-muted/70" />
      <div className="h-32 w-full rounded-lg bg-muted/40" />
    </div>
  );
}
