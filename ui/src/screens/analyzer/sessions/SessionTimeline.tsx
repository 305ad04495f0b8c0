import type { SessionData } from "../../../bridge/types";
import { ChartLegend } from "./ChartLegend";
import { formatDuration } from "./sessionFormat";
import { TEXTS } from "./sessionTexts";
import { loadBandWidth, timelineSegments } from "./timeline";

const LANE = "absolute h-1/3";

/** Processor, graphics and disk load of every frame along the session, with the stutter moments. */
export function SessionTimeline({ session }: { session: SessionData }) {
  const { info } = session;
  const band = loadBandWidth(info.duration_ms);
  const legend = [
    { text: TEXTS.legendCpu, color: "#22c55e" },
    { text: TEXTS.legendGpu, color: "#3b82f6" },
    { text: TEXTS.legendDisk, color: "#6366f1" },
    { text: TEXTS.legendStutter, color: "#ef4444" },
    ...(band === null ? [] : [{ text: TEXTS.legendLoad, color: "#06b6d4" }]),
  ];
  return (
    <div className="space-y-2">
      <div className="flex flex-wrap items-baseline justify-between gap-2">
        <h4 className="text-sm font-semibold">{TEXTS.timelineTitle}</h4>
        <span className="space-x-3 text-xs text-muted-foreground">
          <span>
            {TEXTS.timelineCpuAvg}
            {Math.round(info.avg_cpu_pct)}%
          </span>
          <span>
            {TEXTS.timelineGpuAvg}
            {Math.round(info.avg_gpu_pct)}%
          </span>
        </span>
      </div>
      <div data-testid="session-timeline" className="relative h-12 overflow-hidden rounded bg-background/40">
        {band !== null && (
          <div
            data-testid="load-band"
            title={TEXTS.loadBand}
            className="absolute inset-y-0 left-0 bg-cyan-500/10"
            style={{ width: `${band}%` }}
          />
        )}
        {timelineSegments(session).map((segment, index) => {
          const place = { left: `${segment.left}%`, width: `${segment.width}%` };
          return (
            <div key={index} data-testid="timeline-frame">
              <div className={`${LANE} top-0`} title={segment.cpu.title} style={{ ...place, backgroundColor: segment.cpu.color, opacity: 0.65 }} />
              <div className={`${LANE} top-1/3`} title={segment.gpu.title} style={{ ...place, backgroundColor: segment.gpu.color, opacity: 0.65 }} />
              <div
                className="absolute bottom-0"
                title={segment.disk.title}
                style={{ ...place, height: `${segment.disk.height}%`, backgroundColor: segment.disk.color, opacity: 0.75 }}
              />
              {segment.stutter && (
                <div
                  data-testid="timeline-stutter"
                  className="absolute inset-y-0 z-10 w-0.5"
                  title={segment.stutter.title}
                  style={{ left: `${segment.left}%`, backgroundColor: segment.stutter.color }}
                />
              )}
            </div>
          );
        })}
      </div>
      <div className="flex justify-between text-xs text-muted-foreground">
        <span>0s</span>
        <span>{formatDuration(info.duration_ms)}</span>
      </div>
      <ChartLegend items={legend} testId="timeline-legend" />
    </div>
  );
}
