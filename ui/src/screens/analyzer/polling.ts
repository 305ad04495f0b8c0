export interface PollingOptions {
  /** Keeps ticking while the window is hidden (a recording must not miss frames). */
  keepWhileHidden?: () => boolean;
}

/**
 * Runs `tick` at once and then every `intervalMs`. A tick is skipped while the
 * previous one is still in flight, and while the page is hidden; when it is
 * shown again a tick runs at once. Answers the function that stops it.
 */
export function startPolling(tick: () => Promise<unknown>, intervalMs: number, options: PollingOptions = {}): () => void {
  let inFlight = false;
  const run = () => {
    if (inFlight) return;
    if (document.hidden && !options.keepWhileHidden?.()) return;
    inFlight = true;
    void tick()
      // A failed step has shown what it must; the next tick starts afresh.
      .catch(() => undefined)
      .finally(() => {
        inFlight = false;
      });
  };
  const onVisibilityChange = () => {
    if (!document.hidden) run();
  };
  run();
  const timer = setInterval(run, intervalMs);
  document.addEventListener("visibilitychange", onVisibilityChange);
  return () => {
    clearInterval(timer);
    document.removeEventListener("visibilitychange", onVisibilityChange);
  };
}
