import type { AspectRatio } from "./viewmodelPlacement";

/** The game frame's coordinates: 450 units high, 800 wide (600 in 4:3). */
export const GAME_FRAME_HEIGHT = 450;
export const gameFrameWidth = (aspectRatio: AspectRatio) => (aspectRatio === "4:3" ? 600 : 800);
/** Pixels per crosshair unit in the game frame. */
export const GAME_FRAME_SCALE = (GAME_FRAME_HEIGHT / 480) * 2;

export interface PreviewCanvas {
  width: number;
  height: number;
  /** Pixels per crosshair unit. */
  scale: number;
}

export interface PreviewCanvasInput {
  size: number;
  width?: number;
  height?: number;
  fill: boolean;
  aspectRatio: AspectRatio;
}

/** Canvas and crosshair scale of a crosshair preview: the game frame in fill mode, else its own box. */
export function previewCanvas({ size, width, height, fill, aspectRatio }: PreviewCanvasInput): PreviewCanvas {
  if (fill) return { width: gameFrameWidth(aspectRatio), height: GAME_FRAME_HEIGHT, scale: GAME_FRAME_SCALE };
  const canvasHeight = height ?? size;
  return { width: width ?? size, height: canvasHeight, scale: canvasHeight / 240 };
}
