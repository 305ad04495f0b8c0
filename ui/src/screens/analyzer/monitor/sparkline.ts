export interface ChartPoint {
  x: number;
  y: number;
}

export interface SparklineBox {
  width: number;
  height: number;
  maxValue: number;
}

const INSET_X = 2;
const INSET_Y = 4;

function plotArea({ width, height }: SparklineBox) {
  return { width: width - 2 * INSET_X, height: height - 2 * INSET_Y };
}

/** The y of a value, capped at maxValue so a spike stays inside the box. */
export function sparklineY(value: number, box: SparklineBox): number {
  return INSET_Y + (1 - Math.min(value, box.maxValue) / box.maxValue) * plotArea(box).height;
}

/** Points of the line; needs at least two values. */
export function sparklinePoints(data: readonly number[], box: SparklineBox): ChartPoint[] {
  const plot = plotArea(box);
  const last = data.length - 1;
  return data.map((value, index) => ({ x: INSET_X + (index / last) * plot.width, y: sparklineY(value, box) }));
}

export const linePath = (points: readonly ChartPoint[]) =>
  points.map((point, index) => `${index === 0 ? "M" : "L"}${point.x},${point.y}`).join(" ");

/** The line closed down to the bottom of the plot area, for the filled area under it. */
export function areaPath(points: readonly ChartPoint[], box: SparklineBox): string {
  const bottom = box.height - INSET_Y;
  const first = points[0];
  const last = points[points.length - 1];
  return `${linePath(points)} L${last.x},${bottom} L${first.x},${bottom} Z`;
}

/** The faint grid at a quarter, half and three quarters of the scale. */
export const gridLineYs = (box: SparklineBox) => [0.25, 0.5, 0.75].map((share) => sparklineY(share * box.maxValue, box));
