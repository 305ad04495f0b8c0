import { areaPath, gridLineYs, linePath, sparklinePoints } from "./sparkline";

export interface SparklineProps {
  data: readonly number[];
  color: string;
  height?: number;
  width?: number;
  showGrid?: boolean;
  maxValue?: number;
}

/** The small line chart of a metric card. */
export function Sparkline({ data, color, height = 60, width = 200, showGrid = true, maxValue = 100 }: SparklineProps) {
  if (data.length < 2) {
    return <div data-testid="sparkline-empty" className="rounded bg-muted" style={{ width, height }} />;
  }
  const box = { width, height, maxValue };
  const points = sparklinePoints(data, box);
  const last = points[points.length - 1];
  return (
    <svg width={width} height={height} viewBox={`0 0 ${width} ${height}`} aria-hidden>
      {showGrid &&
        gridLineYs(box).map((y) => <line key={y} x1={0} x2={width} y1={y} y2={y} stroke={color} strokeOpacity={0.1} />)}
      <path d={areaPath(points, box)} fill={color} fillOpacity={0.15} stroke="none" />
      <path d={linePath(points)} fill="none" stroke={color} strokeWidth={1.5} strokeLinejoin="round" strokeLinecap="round" />
      <circle cx={last.x} cy={last.y} r={3} fill={color} />
    </svg>
  );
}
