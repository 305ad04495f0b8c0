import type { ViewmodelSettings } from "../stores/gameSettings/sections";

export type AspectRatio = "16:9" | "4:3";
export type Fit = "contain" | "stretch";

/** The weapon pictures' layout box, width and height. */
export const VIEWMODEL_BOX = { width: 740, height: 455 } as const;

export interface ViewmodelFrame {
  width: number;
  height: number;
  aspectRatio?: AspectRatio;
  fit?: Fit;
  /** A resolution text such as "1920×1080": the first two runs of digits. */
  resolution?: string | null;
}

/** The weapon picture's box in frame pixels (top-left origin) and the distances it was placed by. */
export interface ViewmodelPlacement {
  x: number;
  y: number;
  width: number;
  height: number;
  sidePx: number;
  bottomPx: number;
  mirrored: boolean;
  stretchX: number;
  uniformScale: number;
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

function setting(value: number | undefined, fallback: number, low: number, high: number): number {
  return clamp(typeof value === "number" && Number.isFinite(value) ? value : fallback, low, high);
}

/** Resolution factor: larger screens draw the weapon a little smaller, within 0.94 to 1.08. */
function resolutionFactor(resolution: string | null | undefined): number {
  const [width, height] = (resolution?.match(/\d+/g) ?? []).map(Number);
  if (!(width > 0 && height > 0)) return 1;
  return clamp(Math.sqrt((1920 * 1080) / (width * height)), 0.94, 1.08);
}

export function placeViewmodel(viewmodel: Partial<ViewmodelSettings>, frame: ViewmodelFrame): ViewmodelPlacement {
  const { width: W, height: H, aspectRatio = "16:9", fit = "contain" } = frame;
  const rightHand = viewmodel.rightHand ?? true;
  const fov = setting(viewmodel.fov, 68, 54, 68);
  const offX = setting(viewmodel.offsetX, 2.5, -2.5, 2.5);
  const offY = setting(viewmodel.offsetY, 0, -2, 2);
  const offZ = setting(viewmodel.offsetZ, -1.5, -2, 2);

  const fovShift = (68 - fov) / 14;
  const aspectFactor = aspectRatio === "4:3" ? 1.08 : 1;
  const uniformScale = (1 + 0.23 * fovShift) * (1 - 0.026 * offY) * aspectFactor * resolutionFactor(frame.resolution);
  const stretchX = fit === "stretch" && aspectRatio === "4:3" ? 16 / 9 / (4 / 3) : 1;

  const width = W * 0.66 * uniformScale;
  const height = (width * VIEWMODEL_BOX.height) / VIEWMODEL_BOX.width;
  const sidePx = -0.085 * W + (2.5 - offX) * 0.039 * W + fovShift * 0.012 * W + offY * 0.014 * W;
  const bottomPx = -0.135 * H + (offZ + 1.5) * 0.058 * H + fovShift * 0.014 * H - offY * 0.012 * H;

  return {
    x: rightHand ? W - width - sidePx : sidePx,
    y: H - height - bottomPx,
    width,
    height,
    sidePx,
    bottomPx,
    mirrored: !rightHand,
    stretchX,
    uniformScale,
  };
}
