// A painted corridor in one-point perspective, vanishing at the centre of the canvas.

const WALL_LINES = 14;
const FLOOR_LINES = 9;
const DUST_X = [0.15, 0.28, 0.42, 0.58, 0.72, 0.84];

const points = (...xy: number[]) =>
  xy.reduce<string[]>((acc, value, i) => (i % 2 ? [...acc, `${xy[i - 1]},${value}`] : acc), []).join(" ");

/** n = 1..count, spread evenly between `from` and `to` without touching either end. */
const spread = (count: number, from: number, to: number) =>
  Array.from({ length: count }, (_, i) => from + ((to - from) * (i + 1)) / (count + 1));

export function CorridorScene({ width: W, height: H, idPrefix }: { width: number; height: number; idPrefix: string }) {
  const vx = W / 2;
  const vy = H / 2;
  const o = 0.1 * H;
  const id = (name: string) => `${idPrefix}-${name}`;
  const url = (name: string) => `url(#${id(name)})`;

  return (
    <g data-scene="corridor">
      <defs>
        <linearGradient id={id("sky")} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0%" stopColor="#3a7fb5" />
          <stop offset="70%" stopColor="#7ab2cc" />
          <stop offset="100%" stopColor="#a0c8d8" />
        </linearGradient>
        <linearGradient id={id("left")} x1="0" y1="0" x2="1" y2="0">
          <stop offset="0%" stopColor="#d4a865" />
          <stop offset="100%" stopColor="#aa8848" />
        </linearGradient>
        <linearGradient id={id("right")} x1="1" y1="0" x2="0" y2="0">
          <stop offset="0%" stopColor="#c89850" />
          <stop offset="100%" stopColor="#a07838" />
        </linearGradient>
        <linearGradient id={id("floor")} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0%" stopColor="#9a7a40" />
          <stop offset="100%" stopColor="#6a5020" />
        </linearGradient>
        <radialGradient id={id("haze")} cx="50%" cy="50%" r="35%">
          <stop offset="0%" stopColor="#b8ccd8" stopOpacity={0.75} />
          <stop offset="100%" stopColor="#b8ccd8" stopOpacity={0} />
        </radialGradient>
      </defs>

      <polygon points={points(0, 0, W, 0, W, o, vx, vy, 0, o)} fill={url("sky")} />

      <polygon points={points(0, o, 0, H, vx, vy)} fill={url("left")} opacity={0.9} />
      {spread(WALL_LINES, o, H).map((y) => (
        <line key={`l${y}`} x1={0} y1={y} x2={vx} y2={vy} stroke="#8a6830" strokeWidth={0.7} opacity={0.55} />
      ))}
      <polygon points={points(0, 0.38 * H, 0, 0.45 * H, 0.275 * W, vy)} fill="#b89050" opacity={0.6} />

      <polygon points={points(W, o, W, H, vx, vy)} fill={url("right")} opacity={0.9} />
      {spread(WALL_LINES, o, H).map((y) => (
        <line key={`r${y}`} x1={W} y1={y} x2={vx} y2={vy} stroke="#7a6030" strokeWidth={0.7} opacity={0.55} />
      ))}
      <polygon points={points(W, 0.2 * H, W, 0.35 * H, 0.725 * W, vy)} fill="#1a2830" opacity={0.7} />

      <polygon points={points(0, H, W, H, vx, vy)} fill={url("floor")} />
      {spread(FLOOR_LINES, 0, W).map((x) => (
        <line key={`f${x}`} x1={x} y1={H} x2={vx} y2={vy} stroke="#5a4020" strokeWidth={0.6} opacity={0.4} />
      ))}

      <ellipse cx={vx} cy={vy - 0.04 * H} rx={0.06 * W} ry={0.07 * H} fill="#2a3840" opacity={0.5} />
      <rect x={vx - 0.03 * W} y={vy - 0.04 * H} width={0.06 * W} height={0.04 * H} fill="#2a3840" opacity={0.5} />

      <rect x={0} y={0} width={W} height={H} fill={url("haze")} />

      {DUST_X.map((x, n) => (
        <circle key={x} cx={W * x} cy={H * (0.82 + 0.06 * Math.sin(n))} r={1.2} fill="#8a6820" opacity={0.3} />
      ))}
    </g>
  );
}
