import { useRef } from "react";
import type { CrosshairParams } from "../../stores/crosshairStore";
import { DEFAULT_VIEWMODEL, type HudSettings, type ViewmodelSettings } from "../../stores/gameSettings/sections";
import { crosshairLines } from "../crosshairGeometry";
import { CrosshairShape } from "../CrosshairShape";
import { GAME_FRAME_HEIGHT, GAME_FRAME_SCALE, gameFrameWidth } from "../previewCanvas";
import { useElementSize } from "../useElementSize";
import { placeViewmodel, type AspectRatio, type Fit } from "../viewmodelPlacement";
import { releasePictureOnRemoval } from "../releasePicture";
import { Cs2HudOverlay } from "./Cs2HudOverlay";
import { DefaultHudOverlay } from "./DefaultHudOverlay";
import { gameFrameBox, weaponBox } from "./stageLayout";
import { scenePhotograph } from "./stageTables";

const PHOTO_FILTER = "saturate(1.06) contrast(1.04) brightness(0.96)";
const WEAPON_FILTER = "drop-shadow(0 18px 30px rgba(0,0,0,0.76)) contrast(1.09) saturate(1.08)";
const VIGNETTE = [
  "linear-gradient(to bottom, rgba(0,0,0,0.08), transparent 36%, rgba(0,0,0,0.2))",
  "linear-gradient(to right, rgba(0,0,0,0.12), transparent 22%, transparent 78%, rgba(0,0,0,0.12))",
].join(", ");

export type HudVariant = "default" | "cs2";

export interface StagePreviewProps {
  params: CrosshairParams;
  scene?: string;
  viewmodel?: ViewmodelSettings;
  viewmodelImg?: string;
  hud?: HudSettings;
  /** The game's aspect. */
  aspectRatio?: AspectRatio;
  fit?: Fit;
  resolution?: string;
  showViewmodel?: boolean;
  showHud?: boolean;
  hudVariant?: HudVariant;
}

/** The game frame in the stage: map photograph, weapon, HUD and the crosshair on top. */
export function StagePreview({
  params,
  scene = "mirage",
  viewmodel,
  viewmodelImg,
  hud,
  aspectRatio = "16:9",
  fit = "contain",
  resolution,
  showViewmodel = true,
  showHud = true,
  hudVariant = "default",
}: StagePreviewProps) {
  const stageRef = useRef<HTMLDivElement>(null);
  const stage = useElementSize(stageRef);
  const box = gameFrameBox(stage, aspectRatio, fit);
  const W = gameFrameWidth(aspectRatio);
  const H = GAME_FRAME_HEIGHT;
  const placement =
    showViewmodel && viewmodelImg
      ? placeViewmodel(viewmodel ?? DEFAULT_VIEWMODEL, { width: W, height: H, aspectRatio, fit, resolution })
      : null;
  const weapon = placement ? weaponBox(placement, W) : null;

  return (
    <div ref={stageRef} data-stage-preview style={{ position: "absolute", inset: 0, background: "black", overflow: "hidden" }}>
      <div
        data-game-frame
        style={{ position: "absolute", left: box.x, top: box.y, width: box.width, height: box.height, overflow: "hidden" }}
      >
        <img
          ref={releasePictureOnRemoval}
          data-layer="scene"
          src={scenePhotograph(scene)}
          alt=""
          draggable={false}
          style={{ position: "absolute", inset: 0, width: "100%", height: "100%", objectFit: "cover", filter: PHOTO_FILTER }}
        />
        <div
          data-layer="vignette"
          style={{ position: "absolute", inset: 0, backgroundImage: VIGNETTE, boxShadow: "inset 0 0 80px rgba(0,0,0,0.22)" }}
        />
        {weapon && viewmodelImg && (
          <img
            ref={releasePictureOnRemoval}
            data-layer="viewmodel"
            src={viewmodelImg}
            alt=""
            draggable={false}
            style={{
              position: "absolute",
              width: `${weapon.widthPercent}%`,
              aspectRatio: "740 / 455",
              bottom: `${weapon.bottomPercent}%`,
              [weapon.anchor]: `${weapon.offsetPercent}%`,
              objectFit: "contain",
              transformOrigin: "bottom right",
              transform: `scaleX(${weapon.anchor === "left" ? -weapon.stretchX : weapon.stretchX})`,
              clipPath: "inset(0 0 10% 0)",
              filter: WEAPON_FILTER,
              opacity: 0.99,
            }}
          />
        )}
        {showHud && (hudVariant === "cs2" ? <Cs2HudOverlay hud={hud} /> : <DefaultHudOverlay hud={hud} />)}
        <svg
          data-layer="crosshair"
          viewBox={`0 0 ${W} ${H}`}
          preserveAspectRatio="none"
          style={{ position: "absolute", inset: 0, width: "100%", height: "100%" }}
        >
          <CrosshairShape lines={crosshairLines(params, W, H, GAME_FRAME_SCALE)} />
        </svg>
      </div>
    </div>
  );
}
