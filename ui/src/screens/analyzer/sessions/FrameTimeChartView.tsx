import type { SessionData } from "../../../bridge/types";
import { ChartLegend } from "./ChartLegend";
import { FRAME_CHART_HEIGHT, FRAME_CHART_WIDTH, frameTimeChart } from "./frameTimeChart";
import { TEXTS } from "./sessionTexts";

const LEGEND = [
  { text: TEXTS.legendFrameTime, color: "#3b82f6" },
  { text: TEXTS.legendMean, color: "#6b7280" },
  { text: TEXTS.legendThreshold, color: "#f97316" },
  { text: TEXTS.legendSpike, color: "#ef4444" },
];

/** Frame times of a session against their mean and the spike threshold; drawn from two frames up. */
export function FrameTimeChartView({ session }: { session: SessionData }) {
  const chart = frameTimeChart(session.frames);
  if (!chart) return null;
  const { info } = session;
  const line = chart.points.map((point, index) => `${index === 0 ? "M" : "L"}${point.x},${point.y}`).join(" ");
  return (
    <div className="space-y-2" data-testid="frame-time-chart">
      <div className="flex flex-wrap items-baseline justify-between gap-2">
        <h4 className="text-sm font-semibold">{TEXTS.frameTime}</h4>
        <span className="font-mono text-xs text-muted-foreground">
          avg {Math.round(chart.mean)}
          {TEXTS.chartP99}
          {info.p99_frame_ms}
          {TEXTS.chartMax}
          {info.max_frame_ms}
          {TEXTS.chartJitter}
          {Math.round(info.jitter_ms)}ms
        </span>
      </div>
      <svg
        viewBox={`0 0 ${FRAME_CHART_WIDTH} ${FRAME_CHART_HEIGHT}`}
        preserveAspectRatio="none"
        className="h-20 w-full rounded bg-background/40"
        aria-hidden
      >
        <line x1={0} x2={FRAME_CHART_WIDTH} y1={chart.meanY} y2={chart.meanY} stroke="#6b7280" strokeDasharray="4 4" />
        <line
          x1={0}
          x2={FRAME_CHART_WIDTH}
          y1={chart.thresholdY}
          y2={chart.thresholdY}
          stroke="#f97316"
          strokeDasharray="2 4"
          strokeOpacity={0.6}
        />
        <path d={line} fill="none" stroke="#3b82f6" strokeWidth={1.5} vectorEffect="non-scaling-stroke" />
        {chart.spikes.map((spike, index) => (
          <circle key={index} cx={spike.x} cy={spike.y} r={3} fill="#ef4444" data-testid="frame-spike" />
        ))}
      </svg>
      <ChartLegend items={LEGEND} />
    </div>
  );
}
