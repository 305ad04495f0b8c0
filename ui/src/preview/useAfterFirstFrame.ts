import { useEffect, useState } from "react";

/**
 * False until the window has drawn a frame since the component mounted, then true. For costly,
 * purely pictorial parts that may appear a frame after the rest: the hidden window's first frame
 * (animation frames wait while it is hidden) then comes without them. The switch is a task queued
 * from that frame's animation callback, so it runs once the frame is drawn, and the part is laid
 * out while the window shows the frame, ready for the next one instead of the one after.
 */
export function useAfterFirstFrame(): boolean {
  const [drawn, setDrawn] = useState(false);
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => setDrawn(true));
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, []);
  return drawn;
}
