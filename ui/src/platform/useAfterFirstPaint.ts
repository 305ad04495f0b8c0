import { useEffect, useState } from "react";

/**
 * False until the frame that first shows the calling component has been painted, then true: a
 * heavy part rendered only then lets the cheap rest of the view (and a placeholder in its place)
 * reach the screen at once, instead of everything waiting for the slowest part.
 */
export function useAfterFirstPaint(): boolean {
  const [painted, setPainted] = useState(false);
  useEffect(() => {
    let timer: number | undefined;
    // The frame's callbacks run before it is painted; a task queued from one runs after.
    const frame = requestAnimationFrame(() => {
      timer = window.setTimeout(() => setPainted(true), 0);
    });
    return () => {
      cancelAnimationFrame(frame);
      window.clearTimeout(timer);
    };
  }, []);
  return painted;
}
