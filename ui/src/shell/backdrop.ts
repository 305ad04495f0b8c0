// The page's backdrop, drawn once per window size: the body's gradient and glows, the side-to-side
// tint and the top glow, then over them the faint 48 px grid fading out from the top centre.
// Painting it is then one picture copy, where the same layers as CSS gradients under a mask were
// redrawn whole on every repaint of the page.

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

/**
 * 1 px cyan lines every 48 px over what is drawn already, faded out by 75% of the way to the
 * ellipse from the top centre through the farthest corner (half-axes width/2·√2 and height·√2).
 * The lines are filled with the fade itself, so only their own pixels are touched.
 */
export function drawGrid(ctx: Context, width: number, height: number) {
  const rx = (width / 2) * Math.SQRT2;
  const squash = (height * Math.SQRT2) / rx;
  ctx.save();
  // In these coordinates the ellipse is a circle of radius rx round the origin.
  ctx.translate(width / 2, 0);
  ctx.scale(1, squash);
  const fade = ctx.createRadialGradient(0, 0, 0, 0, 0, rx * 0.75);
  fade.addColorStop(0, `rgba(${CYAN}, 0.035)`);
  fade.addColorStop(1, `rgba(${CYAN}, 0)`);
  ctx.fillStyle = fade;
  const [left, tall] = [-width / 2, height / squash];
  for (let x = 0; x < width; x += GRID_STEP) ctx.fillRect(left + x, 0, 1, tall);
  for (let y = 0; y < height; y += GRID_STEP) ctx.fillRect(left, y / squash, width, 1 / squash);
  ctx.restore();
}

/**
 * The smooth layers, top first, each under what is already there. Nothing in them is sharper than
 * a few pixels, so they may be drawn into a smaller canvas that the page scales up.
 */
export function drawGlows(ctx: Context, width: number, height: number, rem: number) {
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
