import type { SessionFrame } from "../../../bridge/types";
import { formatDuration } from "./sessionFormat";
import { TEXTS } from "./sessionTexts";
import { causeStyle } from "./stutterCauseStyles";
import { ink } from "../../../styles/ink";

/** Each stutter frame with its measurements and the tip for its cause. */
export function StutterMoments({ frames }: { frames: readonly SessionFrame[] }) {
  return (
    <div className="space-y-2">
      <h4 className="text-sm font-semibold">{TEXTS.momentsTitle}</h4>
      {frames
        .filter((frame) => frame.is_stutter)
        .map((frame, index) => {
          const { Icon, color, label, tip } = causeStyle(frame.stutter_cause);
          return (
            <div
              key={index}
              data-testid="stutter-moment"
              className="space-y-1 rounded-lg border p-3 text-sm"
              style={{ borderColor: `${color}55`, backgroundColor: `${color}0f` }}
            >
              <div className="flex flex-wrap items-center gap-3" style={{ color: ink(color) }}>
                <Icon aria-hidden className="size-4" />
                <span className="font-medium">{label}</span>
                <span className="font-mono text-xs">t={formatDuration(frame.elapsed_ms)}</span>
                <span className="font-mono text-xs">{frame.frame_time_ms}ms</span>
              </div>
              <div className="flex flex-wrap gap-3 font-mono text-xs text-muted-foreground">
                <span>CPU {Math.round(frame.cpu_pct)}%</span>
                <span>GPU {Math.round(frame.gpu_pct ?? 0)}%</span>
                <span>
                  Disk {Math.round(frame.disk_read_mbps)}
                  {TEXTS.mbpsUp}
                </span>
                {frame.nvme_temp !== null && (
                  <span className={frame.nvme_temp > 70 ? "text-red-400" : undefined}>
                    NVMe {Math.round(frame.nvme_temp)}
                    {TEXTS.celsius}
                  </span>
                )}
              </div>
              {tip && <p className="text-xs text-muted-foreground">{tip}</p>}
            </div>
          );
        })}
    </div>
  );
}
