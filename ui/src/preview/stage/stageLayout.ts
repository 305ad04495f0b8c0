import { GAME_FRAME_HEIGHT } from "../previewCanvas";
import type { AspectRatio, Fit, ViewmodelPlacement } from "../viewmodelPlacement";

export const STAGE_MARGIN = 16;

/** Scale of the stage in its frame: fits inside the margin, never above 1; 1 when it cannot be computed. */
export function stageScale(frame: { width: number; height: number }, base: { width: number; height: number }): number {
  const scale = Math.min(
    1,
    (frame.width - 2 * STAGE_MARGIN) / base.width,
    (frame.height - 2 * STAGE_MARGIN) / base.height,
  );
  return Number.isFinite(scale) && scale > 0 ? scale : 1;
}

export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

const RATIO: Record<AspectRatio, number> = { "16:9": 16 / 9, "4:3": 4 / 3 };

/** The game frame inside the stage: the whole stage when stretched, else the widest box of the game aspect, centred. */
export function gameFrameBox(stage: { width: number; height: number }, gameAspect: AspectRatio, fit: Fit): Box {
  if (fit === "stretch") return { x: 0, y: 0, width: stage.width, height: stage.height };
  const ratio = RATIO[gameAspect];
  const width = Math.min(stage.width, stage.height * ratio);
  const height = width / ratio;
  return { x: (stage.width - width) / 2, y: (stage.height - height) / 2, width, height };
}

/** The weapon box in percent of the game frame, anchored at its bottom corner on the weapon's side. */
export interface WeaponBox {
  widthPercent: number;
  bottomPercent: number;
  /** right: right edge from the right border; left: left position, mirrored about the bottom-right corner. */
  anchor: "right" | "left";
  offsetPercent: number;
  stretchX: number;
}

export function weaponBox(placement: ViewmodelPlacement, frameWidth: number): WeaponBox {
  const percent = (value: number) => (value / frameWidth) * 100;
  return {
    widthPercent: percent(placement.width),
    bottomPercent: (placement.bottomPx / GAME_FRAME_HEIGHT) * 100,
    anchor: placement.mirrored ? "left" : "right",
    offsetPercent: placement.mirrored ? percent(placement.sidePx - placement.width) : percent(placement.sidePx),
    stretchX: placement.stretchX,
  };
}
