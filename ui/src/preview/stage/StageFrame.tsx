import { useRef, type ReactNode } from "react";
import { useAfterFirstPaint } from "../../platform/useAfterFirstPaint";
import { useElementSize } from "../useElementSize";
import type { AspectRatio } from "../viewmodelPlacement";
import { STAGE_MARGIN, stageScale } from "./stageLayout";
import { STAGE_BASE_SIZES } from "./stageTables";

const FRAME_BACKGROUND = "linear-gradient(to bottom, #071018, #05080b 48%, #020304), #05080b";
const GRID =
  "linear-gradient(to right, rgba(255,255,255,0.025) 1px, transparent 1px), " +
  "linear-gradient(to bottom, rgba(255,255,255,0.022) 1px, transparent 1px)";

/** Fills its parent and shows the stage at its base size, scaled down (never up) to fit. */
export function StageFrame({ aspectRatio = "16:9", children }: { aspectRatio?: AspectRatio; children: ReactNode }) {
  const frameRef = useRef<HTMLDivElement>(null);
  const frame = useElementSize(frameRef);
  const base = STAGE_BASE_SIZES[aspectRatio];
  const scale = stageScale(frame, base);
  // The frame and the panels beside it are drawn first, the scene inside once they are up.
  const sceneShown = useAfterFirstPaint();

  return (
    <div
      ref={frameRef}
      data-stage-frame
      data-scale={scale}
      style={{
        position: "relative",
        width: "100%",
        height: "100%",
        boxSizing: "border-box",
        padding: STAGE_MARGIN,
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
        overflow: "hidden",
        background: FRAME_BACKGROUND,
      }}
    >
      <div
        aria-hidden
        style={{ position: "absolute", inset: 0, opacity: 0.45, backgroundImage: GRID, backgroundSize: "64px 64px" }}
      />
      <div style={{ position: "relative", flex: "none", width: base.width * scale, height: base.height * scale }}>
        <div
          data-stage
          style={{
            position: "absolute",
            left: 0,
            top: 0,
            width: base.width,
            height: base.height,
            transform: `scale(${scale})`,
            transformOrigin: "top left",
            overflow: "hidden",
            background: "black",
            boxShadow:
              "0 28px 80px rgba(0,0,0,0.72), 0 0 0 1px rgba(255,255,255,0.07), 0 0 0 3px rgba(0,229,255,0.08)",
          }}
        >
          {sceneShown && children}
        </div>
      </div>
    </div>
  );
}
