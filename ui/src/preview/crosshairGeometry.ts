import type { CrosshairParams } from "../stores/crosshairStore";
import { crosshairColor } from "./colors";

export interface CrosshairArm {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

/** Everything needed to draw a crosshair on a canvas, in canvas units. */
export interface CrosshairLines {
  /** Top (absent in T style), bottom, left, right. */
  arms: CrosshairArm[];
  /** Centre of the dot when it is on. */
  dot: { cx: number; cy: number } | null;
  /** Width of the coloured arms; the dot's radius is half of it. */
  thickness: number;
  /** Outline added on each side of the arms and the dot; 0 without outline. */
  outlineWidth: number;
  color: string;
  /** Opacity of the coloured arms and dot; the outline is always opaque. */
  opacity: number;
}

export const OUTLINE_COLOR = "rgba(0,0,0,0.92)";

/**
 * The static crosshair shape at `scale` pixels per game unit, centred on the canvas.
 * The style (dynamic or static) does not change the drawing.
 */
export function crosshairLines(params: CrosshairParams, width: number, height: number, scale: number): CrosshairLines {
  const thickness = Math.max(0.5, params.thickness * scale);
  const gap = params.gap * scale;
  const length = Math.max(1, params.size * scale);
  const outlineWidth = params.outline ? Math.max(0.4, params.outlineThickness * scale * 0.5) : 0;
  const cx = width / 2;
  const cy = height / 2;

  const arms: CrosshairArm[] = [];
  if (!params.tStyle) arms.push({ x1: cx, y1: cy - gap - length, x2: cx, y2: cy - gap });
  arms.push(
    { x1: cx, y1: cy + gap, x2: cx, y2: cy + gap + length },
    { x1: cx - gap - length, y1: cy, x2: cx - gap, y2: cy },
    { x1: cx + gap, y1: cy, x2: cx + gap + length, y2: cy },
  );

  return {
    arms,
    dot: params.dot ? { cx, cy } : null,
    thickness,
    outlineWidth,
    color: crosshairColor(params.color, params.colorR, params.colorG, params.colorB),
    opacity: params.useAlpha ? params.alpha / 255 : 1,
  };
}
