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
      <div className="relative h-20 w-full rounded bg-background/40">
        <svg
          viewBox={`0 0 ${FRAME_CHART_WIDTH} ${FRAME_CHART_HEIGHT}`}
          preserveAspectRatio="none"
          className="size-full"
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
        </svg>
        {/* Dots drawn over the stretched drawing so they stay round. */}
        {chart.spikes.map((spike, index) => (
          <span
            key={index}
            data-testid="frame-spike"
            className="absolute size-1.5 -translate-x-1/2 -translate-y-1/2 rounded-full bg-[#ef4444]"
            style={{ left: `${(spike.x / FRAME_CHART_WIDTH) * 100}%`, top: `${(spike.y / FRAME_CHART_HEIGHT) * 100}%` }}
          />
        ))}
      </div>
      <ChartLegend items={LEGEND} />
    </div>
  );
}
