import { useId } from "react";
import type { CrosshairParams } from "../stores/crosshairStore";
import { DEFAULT_VIEWMODEL, type HudSettings, type ViewmodelSettings } from "../stores/gameSettings/sections";
import { CorridorScene } from "./CorridorScene";
import { crosshairLines } from "./crosshairGeometry";
import { CrosshairShape } from "./CrosshairShape";
import { previewCanvas } from "./previewCanvas";
import { placeViewmodel, type AspectRatio, type Fit } from "./viewmodelPlacement";
import { releasePictureOnRemoval } from "./releasePicture";
import { VectorHud } from "./VectorHud";

const VIEWMODEL_FILTER = "drop-shadow(0 10px 22px rgba(0,0,0,0.72)) contrast(1.05) saturate(1.08)";
const PAINTED_SCENE = "mirage";

export interface CrosshairPreviewProps {
  params: CrosshairParams;
  size?: number;
  width?: number;
  height?: number;
  bgColor?: string;
  /** "mirage" paints the corridor; anything else a plain background. */
  scene?: string;
  /** Fill the parent with the game frame, letterboxed or stretched. */
  fill?: boolean;
  aspectRatio?: AspectRatio;
  fit?: Fit;
  showViewmodel?: boolean;
  viewmodelImg?: string;
  viewmodel?: ViewmodelSettings;
  hud?: HudSettings;
  showHud?: boolean;
}

/** The crosshair as the game draws it, optionally over a scene with the weapon and the HUD. */
export function CrosshairPreview({
  params,
  size = 120,
  width,
  height,
  bgColor = "#1a2b1a",
  scene,
  fill = false,
  aspectRatio = "16:9",
  fit = "contain",
  showViewmodel = false,
  viewmodelImg,
  viewmodel,
  hud,
  showHud = false,
}: CrosshairPreviewProps) {
  const drawingId = "sc-" + (scene ?? "plain") + useId().replace(/[^a-zA-Z0-9_-]/g, "");
  const canvas = previewCanvas({ size, width, height, fill, aspectRatio });
  const { width: W, height: H } = canvas;
  const placement =
    showViewmodel && viewmodelImg
      ? placeViewmodel(viewmodel ?? DEFAULT_VIEWMODEL, { width: W, height: H, aspectRatio, fit })
      : null;

  // A fixed-size preview keeps its size in a flex row; the texts beside it give way instead.
  const boxStyle = fill ? { width: "100%", height: "100%" } : { width: W, height: H, flexShrink: 0 };

  return (
    <div
      data-preview="crosshair"
      className={fill ? "overflow-hidden" : "overflow-hidden rounded-lg"}
      style={boxStyle}
    >
      <svg
        viewBox={`0 0 ${W} ${H}`}
        width="100%"
        height="100%"
        preserveAspectRatio={fill && fit === "stretch" ? "none" : "xMidYMid meet"}
        style={{ display: "block" }}
      >
        <defs>
          <clipPath id={`${drawingId}-clip`}>
            <rect width={W} height={H} />
          </clipPath>
        </defs>
        <g clipPath={`url(#${drawingId}-clip)`}>
          {scene === PAINTED_SCENE ? (
            <CorridorScene width={W} height={H} idPrefix={drawingId} />
          ) : (
            <rect data-scene="plain" width={W} height={H} fill={bgColor} />
          )}
          {placement && viewmodelImg && (
            <g transform={placement.mirrored ? `translate(${placement.x + placement.width} 0) scale(-1 1)` : undefined}>
              <image
                ref={releasePictureOnRemoval}
                data-layer="viewmodel"
                href={viewmodelImg}
                x={placement.mirrored ? 0 : placement.x}
                y={placement.y}
                width={placement.width}
                height={placement.height}
                preserveAspectRatio="xMidYMid meet"
                opacity={0.985}
                style={{ filter: VIEWMODEL_FILTER }}
              />
            </g>
          )}
          {showHud && hud && <VectorHud hud={hud} width={W} height={H} idPrefix={drawingId} />}
          <CrosshairShape lines={crosshairLines(params, W, H, canvas.scale)} />
        </g>
      </svg>
    </div>
  );
}
