import { useEffect, useState } from "react";

/**
 * Runs `task` once the frame now being prepared has been painted; answers the function that
 * cancels it. Work started from there (a back-end command, a heavy render) leaves that frame to
 * the web view and the processors alone.
 */
export function afterFirstPaint(task: () => void): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  // The frame's callbacks run before it is painted; a task queued from one runs after.
  const frame = requestAnimationFrame(() => {
    timer = setTimeout(task, 0);
  });
  return () => {
    cancelAnimationFrame(frame);
    clearTimeout(timer);
  };
}

/**
 * False until the frame that first shows the calling component has been painted, then true: a
 * heavy part rendered only then lets the cheap rest of the view (and a placeholder in its place)
 * reach the screen at once, instead of everything waiting for the slowest part.
 */
export function useAfterFirstPaint(): boolean {
  const [painted, setPainted] = useState(false);
  useEffect(() => afterFirstPaint(() => setPainted(true)), []);
  return painted;
}

const viewsShown = new Set<string>();

/**
 * For the costly part of a view: false on the view's first showing in this page until that frame
 * is painted, then true; true at once on every later showing, whose code and text are warm.
 */
export function useShownAfterFirstFrame(view: string): boolean {
  const [shown, setShown] = useState(() => viewsShown.has(view));
  useEffect(() => {
    if (shown) return;
    return afterFirstPaint(() => {
      viewsShown.add(view);
      setShown(true);
    });
  }, [shown, view]);
  return shown;
}
