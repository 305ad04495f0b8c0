import { useEffect, useState } from "react";

/**
 * False until the window has drawn a frame since the component mounted, then true. For costly,
 * purely pictorial parts that may appear a frame after the rest: the hidden window's first frame
 * (animation frames wait while it is hidden) then comes without them.
 */
export function useAfterFirstFrame(): boolean {
  const [drawn, setDrawn] = useState(false);
  useEffect(() => {
    let frame = requestAnimationFrame(() => {
      frame = requestAnimationFrame(() => setDrawn(true));
    });
    return () => cancelAnimationFrame(frame);
  }, []);
  return drawn;
}
