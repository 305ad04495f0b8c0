// Work done ahead of need (screens' scripts, the rest of the phrases) runs only while the page is
// quiet: no press or key for a moment and no load that a visit waits for, so that a click is
// handled, and its screen drawn, before any more of it.

/** How long after a press or a key the work ahead of need keeps waiting. */
export const QUIET_AFTER_INPUT_MS = 400;
// Each step waits for an idle moment of the page, or this long at most.
const IDLE_WAIT_LIMIT_MS = 2000;
// While a visit's load runs, how often the waiting work looks again.
const URGENT_RECHECK_MS = 50;

let lastInputAt = Number.NEGATIVE_INFINITY;
let urgentLoads = 0;

// Input is noted from the page's start, so that the first wait also knows of a press made before it.
const noteInput = () => (lastInputAt = performance.now());
for (const type of ["pointerdown", "keydown", "wheel"])
  window.addEventListener(type, noteInput, { capture: true, passive: true });

/** A load that a visit waits for: the work ahead of need holds back until it has settled. */
export function urgentLoad<T>(load: Promise<T>): Promise<T> {
  urgentLoads++;
  const settled = () => void urgentLoads--;
  load.then(settled, settled);
  return load;
}

// An idle moment, or a task after the next frame where the engine has no idle callbacks.
const idleMoment = () =>
  new Promise<void>((resolve) => {
    if (typeof window.requestIdleCallback === "function")
      window.requestIdleCallback(() => resolve(), { timeout: IDLE_WAIT_LIMIT_MS });
    else requestAnimationFrame(() => window.setTimeout(resolve, 0));
  });
const pause = (ms: number) => new Promise<void>((resolve) => window.setTimeout(resolve, ms));

/** Settles in a task of its own once the page is quiet (see above). */
export async function pageQuiet(): Promise<void> {
  for (;;) {
    await idleMoment();
    const sinceInput = performance.now() - lastInputAt;
    if (urgentLoads === 0 && sinceInput >= QUIET_AFTER_INPUT_MS) return;
    await pause(Math.max(QUIET_AFTER_INPUT_MS - sinceInput, URGENT_RECHECK_MS));
  }
}
