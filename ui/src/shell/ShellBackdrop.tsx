import { useLayoutEffect, useRef } from "react";
import { drawGlows, drawGrid } from "./backdrop";

// The root font size the page keeps (Tailwind's rem); read once instead of forcing a style pass.
const REM_PX = 16;
// The glows are drawn at a quarter of the window's size in each direction and scaled up.
const GLOW_SCALE = 0.25;

/**
 * The fixed, unclickable picture behind the layout, redrawn only when the window's size changes.
 * Glows and grid end up in one opaque canvas at the window's own pixels, so every repaint of the
 * page above it copies one picture without scaling it.
 */
export function ShellBackdrop() {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useLayoutEffect(() => {
    // jsdom (the unit tests) has no canvas and complains on every call.
    if (/jsdom/.test(navigator.userAgent)) return;
    const shown = canvasRef.current?.getContext("2d", { alpha: false }) ?? null;
    const glows = document.createElement("canvas").getContext("2d");
    if (!shown || !glows) return;
    let frame = 0;
    const fit = (ctx: CanvasRenderingContext2D, width: number, height: number, scale: number) => {
      ctx.canvas.width = Math.max(1, Math.round(width * scale));
      ctx.canvas.height = Math.max(1, Math.round(height * scale));
      ctx.setTransform(ctx.canvas.width / width, 0, 0, ctx.canvas.height / height, 0, 0);
    };
    const draw = () => {
      frame = 0;
      const [width, height, scale] = [window.innerWidth, window.innerHeight, window.devicePixelRatio || 1];
      fit(glows, width, height, GLOW_SCALE);
      drawGlows(glows, width, height, REM_PX);
      fit(shown, width, height, scale);
      shown.drawImage(glows.canvas, 0, 0, width, height);
      drawGrid(shown, width, height);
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
