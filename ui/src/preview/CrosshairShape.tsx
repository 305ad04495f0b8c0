import { OUTLINE_COLOR, type CrosshairLines } from "./crosshairGeometry";

/** SVG drawing of crosshair lines: black outline first, then the coloured arms and dot. */
export function CrosshairShape({ lines }: { lines: CrosshairLines }) {
  const { arms, dot, thickness, outlineWidth, color, opacity } = lines;
  const outlined = outlineWidth > 0;
  return (
    <g data-layer="crosshair">
      {outlined &&
        arms.map((arm, i) => (
          <line key={`o${i}`} {...arm} stroke={OUTLINE_COLOR} strokeWidth={thickness + 2 * outlineWidth} strokeLinecap="square" />
        ))}
      {outlined && dot && <circle cx={dot.cx} cy={dot.cy} r={thickness / 2 + outlineWidth} fill="black" />}
      {arms.map((arm, i) => (
        <line key={`c${i}`} {...arm} stroke={color} strokeWidth={thickness} strokeLinecap="square" opacity={opacity} />
      ))}
      {dot && <circle cx={dot.cx} cy={dot.cy} r={thickness / 2} fill={color} opacity={opacity} />}
    </g>
  );
}
