import { useLayoutEffect, useRef, useState } from "react";
import { canvas2d } from "../platform/canvas2d";
import { useThemeStore } from "../stores/themeStore";
import { backdropGrid, drawGlows } from "./backdrop";
import { expectedWindowSize } from "./fitWindowToWorkArea";

// The root font size the page keeps (Tailwind's rem); read once instead of forcing a style pass.
const REM_PX = 16;
// The glows are drawn at a quarter of the window's size in each direction and scaled up.
const GLOW_SCALE = 0.25;

// The hidden window's page has no size until the window is fitted, which its first render may
// precede: the backdrop is then drawn for the size the window is shown at, so the first frame a
// player sees is whole and is not redrawn once the page gets that size.
const windowSize = () =>
  window.innerWidth > 0 && window.innerHeight > 0
    ? { width: window.innerWidth, height: window.innerHeight }
    : expectedWindowSize();

/**
 * The fixed, unclickable picture behind the layout, redrawn only when the window's size changes:
 * the smooth glows in a canvas a sixteenth of the window's pixels that the page scales up, the
 * sharp grid over them as vector lines. Neither keeps a picture of the window's size.
 */
export function ShellBackdrop() {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const [size, setSize] = useState(windowSize);
  const dark = useThemeStore((s) => s.theme) !== "light";
  useLayoutEffect(() => {
    let frame = 0;
    const redraw = () => {
      frame ||= requestAnimationFrame(() => {
        frame = 0;
        const next = windowSize();
        setSize((old) => (old.width === next.width && old.height === next.height ? old : next));
      });
    };
    window.addEventListener("resize", redraw);
    return () => {
      window.removeEventListener("resize", redraw);
      cancelAnimationFrame(frame);
    };
  }, []);
  useLayoutEffect(() => {
    const glows = canvas2d(canvasRef.current);
    if (!glows) return;
    glows.canvas.width = Math.max(1, Math.round(size.width * GLOW_SCALE));
    glows.canvas.height = Math.max(1, Math.round(size.height * GLOW_SCALE));
    glows.setTransform(glows.canvas.width / size.width, 0, 0, glows.canvas.height / size.height, 0, 0);
    drawGlows(glows, size.width, size.height, REM_PX, dark);
  }, [size, dark]);
  const grid = backdropGrid(size.width, size.height);
  return (
    <div aria-hidden className="shell-backdrop">
      <canvas ref={canvasRef} />
      <svg viewBox={`0 0 ${size.width} ${size.height}`}>
        <defs>
          <radialGradient
            id="shell-backdrop-fade"
            gradientUnits="userSpaceOnUse"
            cx={0}
            cy={0}
            r={grid.fade.radius}
            gradientTransform={grid.fade.transform}
          >
            <stop offset={0} stopColor={`rgb(${grid.fade.rgb})`} stopOpacity={grid.fade.alpha} />
            <stop offset={1} stopColor={`rgb(${grid.fade.rgb})`} stopOpacity={0} />
          </radialGradient>
        </defs>
        <path d={grid.columns} fill="url(#shell-backdrop-fade)" />
        <path d={grid.rows} fill="url(#shell-backdrop-fade)" />
      </svg>
    </div>
  );
}
