// The page's backdrop: the body's gradient and glows, the side-to-side tint and the top glow, drawn
// once per window size into a small picture the page scales up, then over them the faint 48 px grid
// fading out from the top centre. Painting it is a scaled copy and the grid's lines, where the same
// layers as CSS gradients under a mask were redrawn whole on every repaint of the page.

const CYAN = "0, 229, 255";
const ORANGE = "255, 145, 0";
const GRID_STEP = 48;

type Context = CanvasRenderingContext2D;

interface Box {
  width: number;
  height: number;
}

/** A circle of colour at the given alpha fading to nothing at `radius`. */
function glow(ctx: Context, box: Box, at: [number, number], radius: number, rgb: string, alpha: number) {
  const gradient = ctx.createRadialGradient(at[0], at[1], 0, at[0], at[1], radius);
  gradient.addColorStop(0, `rgba(${rgb}, ${alpha})`);
  gradient.addColorStop(1, `rgba(${rgb}, 0)`);
  ctx.fillStyle = gradient;
  ctx.fillRect(0, 0, box.width, box.height);
}

/** The grid over the glows: where its lines run and the fade they are filled with. */
export interface Grid {
  /** 1 px wide lines every 48 px, top to bottom. */
  columns: string;
  /** 1 px high lines every 48 px, left to right; where they cross the columns both are drawn. */
  rows: string;
  /** The fade: a circle of radius `radius` round the origin, which `transform` puts in place. */
  fade: { radius: number; transform: string; rgb: string; alpha: number };
}

/**
 * 1 px cyan lines every 48 px, faded out by 75% of the way to the ellipse from the top centre
 * through the farthest corner (half-axes width/2·√2 and height·√2), as paths for a vector layer:
 * only the lines' own pixels are painted on each repaint, and nothing is kept for them.
 */
export function backdropGrid(width: number, height: number): Grid {
  const rx = (width / 2) * Math.SQRT2;
  const squash = (height * Math.SQRT2) / rx;
  let columns = "";
  for (let x = 0; x < width; x += GRID_STEP) columns += `M${x} 0h1v${height}h-1z`;
  let rows = "";
  for (let y = 0; y < height; y += GRID_STEP) rows += `M0 ${y}h${width}v1h-${width}z`;
  return {
    columns,
    rows,
    fade: { radius: rx * 0.75, transform: `translate(${width / 2} 0) scale(1 ${squash})`, rgb: CYAN, alpha: 0.035 },
  };
}

/**
 * The smooth layers, top first, each under what is already there. Nothing in them is sharper than
 * a few pixels, so they may be drawn into a smaller canvas that the page scales up. The dark
 * gradient goes under them only in the dark theme; in the light one the page's own background
 * shows through.
 */
export function drawGlows(ctx: Context, width: number, height: number, rem: number, darkBase = true) {
  const box = { width, height };
  ctx.clearRect(0, 0, width, height);
  ctx.globalCompositeOperation = "destination-over";
  glow(ctx, box, [width / 2, -0.1 * height], 32 * rem, CYAN, 0.12);
  const tint = ctx.createLinearGradient(0, 0, width, 0);
  tint.addColorStop(0, `rgba(${CYAN}, 0.12)`);
  tint.addColorStop(0.2, `rgba(${CYAN}, 0)`);
  tint.addColorStop(0.8, `rgba(${ORANGE}, 0)`);
  tint.addColorStop(1, `rgba(${ORANGE}, 0.1)`);
  ctx.fillStyle = tint;
  ctx.fillRect(0, 0, width, height);
  glow(ctx, box, [0.24 * width, 0.12 * height], 30 * rem, CYAN, 0.13);
  glow(ctx, box, [0.88 * width, 0.08 * height], 28 * rem, ORANGE, 0.12);
  if (!darkBase) {
    ctx.globalCompositeOperation = "source-over";
    return;
  }
  // The 135° line runs through the centre and is as long as the box seen along it.
  const half = ((width + height) * Math.SQRT1_2) / 2;
  const [cx, cy, d] = [width / 2, height / 2, half * Math.SQRT1_2];
  const base = ctx.createLinearGradient(cx - d, cy - d, cx + d, cy + d);
  base.addColorStop(0, "#020717");
  base.addColorStop(0.48, "#061227");
  base.addColorStop(1, "#02040d");
  ctx.fillStyle = base;
  ctx.fillRect(0, 0, width, height);
  ctx.globalCompositeOperation = "source-over";
}
