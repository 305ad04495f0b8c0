import type { SessionData } from "../../../bridge/types";
import { ActionPlan } from "./ActionPlan";
import { CauseChip } from "./CauseChip";
import { FrameTimeChartView } from "./FrameTimeChartView";
import { rankedCauses, toneAbove } from "./sessionFormat";
import { TEXTS } from "./sessionTexts";
import { SessionTimeline } from "./SessionTimeline";
import { StatTile } from "./StatTile";
import { StutterMoments } from "./StutterMoments";

/** The analysis card of an opened session. */
export function SessionAnalysis({ session }: { session: SessionData }) {
  const { info } = session;
  const hasCauses = Object.keys(info.stutter_causes).length > 0;
  return (
    <div className="space-y-5">
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        <StatTile label={TEXTS.tileHard} value={String(info.stutter_count)} color={toneAbove(info.stutter_count, 0, "#ef4444")} />
        <StatTile
          label={TEXTS.tileMicro}
          value={String(info.micro_stutter_count)}
          color={toneAbove(info.micro_stutter_count, 0, "#f97316")}
        />
        <StatTile label={TEXTS.tileP99} value={`${info.p99_frame_ms}ms`} color={toneAbove(info.p99_frame_ms, 50, "#f97316")} />
        <StatTile
          label={TEXTS.tileJitter}
          value={`${Math.round(info.jitter_ms)}ms`}
          color={toneAbove(info.jitter_ms, 100, "#eab308")}
        />
      </div>
      {hasCauses && (
        <div className="space-y-2">
          <h4 className="text-sm font-semibold">{TEXTS.causesTitle}</h4>
          <div className="flex flex-wrap gap-1">
            {rankedCauses(info.stutter_causes).map(([cause, count]) => (
              <CauseChip key={cause} cause={cause} count={count} />
            ))}
          </div>
        </div>
      )}
      {info.peak_disk_read_mbps > 0 && (
        <p data-testid="disk-peak" className="text-xs text-muted-foreground">
          {TEXTS.peakDisk}
          {Math.round(info.peak_disk_read_mbps)} MB/s
          {info.avg_nvme_temp !== null && (
            <span className={info.avg_nvme_temp > 70 ? "text-orange-400" : undefined}>
              {TEXTS.nvmeAvg}
              {Math.round(info.avg_nvme_temp)}
              {TEXTS.celsius}
            </span>
          )}
        </p>
      )}
      <FrameTimeChartView session={session} />
      <SessionTimeline session={session} />
      {info.stutter_count > 0 && <StutterMoments frames={session.frames} />}
      {hasCauses && <ActionPlan causes={info.stutter_causes} />}
    </div>
  );
}
