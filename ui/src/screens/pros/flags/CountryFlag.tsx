import { FLAG_HEIGHT, FLAG_WIDTH, flagDrawing, type FlagShape } from "./flagDrawings";

function Shape({ shape }: { shape: FlagShape }) {
  switch (shape.kind) {
    case "rect":
      return <rect x={shape.x} y={shape.y} width={shape.width} height={shape.height} fill={shape.fill} />;
    case "circle":
      return <circle cx={shape.cx} cy={shape.cy} r={shape.r} fill={shape.fill} />;
    case "polygon":
      return <polygon points={shape.points} fill={shape.fill} />;
  }
}

/** A card's flag (stored as an emoji flag) drawn as a picture; `height` in px, the width follows. */
export function CountryFlag({ emoji, height }: { emoji: string; height: number }) {
  return (
    <svg
      aria-hidden
      data-flag={emoji}
      viewBox={`0 0 ${FLAG_WIDTH} ${FLAG_HEIGHT}`}
      width={(height * FLAG_WIDTH) / FLAG_HEIGHT}
      height={height}
      className="shrink-0 rounded-[2px] ring-1 ring-white/15"
    >
      {flagDrawing(emoji).map((shape, index) => (
        <Shape key={index} shape={shape} />
      ))}
    </svg>
  );
}
