import { useLayoutEffect, useRef } from "react";
import { drawBackdrop } from "./backdrop";

// The root font size the page keeps (Tailwind's rem); read once instead of forcing a style pass.
const REM_PX = 16;

/** The fixed, unclickable picture behind the layout, redrawn only when the window's size changes. */
export function ShellBackdrop() {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useLayoutEffect(() => {
    const canvas = canvasRef.current;
    // jsdom (the unit tests) has no canvas and complains on every call.
    const ctx = /jsdom/.test(navigator.userAgent) ? null : canvas?.getContext("2d");
    if (!canvas || !ctx) return;
    let frame = 0;
    const draw = () => {
      frame = 0;
      const [width, height, scale] = [window.innerWidth, window.innerHeight, window.devicePixelRatio || 1];
      canvas.width = Math.round(width * scale);
      canvas.height = Math.round(height * scale);
      ctx.setTransform(scale, 0, 0, scale, 0, 0);
      drawBackdrop(ctx, width, height, REM_PX);
    };
    draw();
    const redraw = () => {
      frame ||= requestAnimationFrame(draw);
    };
    window.addEventListener("resize", redraw);
    return () => {
      window.removeEventListener("resize", redraw);
      cancelAnimationFrame(frame);
    };
  }, []);
  return <canvas ref={canvasRef} aria-hidden className="shell-backdrop" />;
}
