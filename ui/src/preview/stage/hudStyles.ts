import type { CSSProperties } from "react";
import { hudFont } from "../hudFont";

/** Every stage HUD text: white unless stated, bold, with a dark shadow. */
export const HUD_TEXT: CSSProperties = {
  color: "white",
  fontWeight: 700,
  fontFamily: hudFont(),
  textShadow: "0 2px 8px rgba(0,0,0,0.92)",
  lineHeight: 1,
  whiteSpace: "pre",
};

export const layer: CSSProperties = { position: "absolute", inset: 0, pointerEvents: "none" };

export const square = (size: number, background: string, opacity = 1): CSSProperties => ({
  width: size,
  height: size,
  background,
  opacity,
  flex: "none",
});
