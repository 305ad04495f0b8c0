import { ArrowLeft } from "lucide-react";
import type { SessionData } from "../../../bridge/types";
import { useInterfaceLocale } from "../../../i18n/locale";
import { SessionAnalysis } from "./SessionAnalysis";
import { formatDuration, formatSessionDate, toneAbove } from "./sessionFormat";
import { TEXTS } from "./sessionTexts";
import { StatTile } from "./StatTile";

/** One opened session: its summary tiles and the analysis card. */
export function SessionDetail({ session, onBack }: { session: SessionData; onBack: () => void }) {
  const { info } = session;
  const locale = useInterfaceLocale();
  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <button type="button" onClick={onBack} className="inline-flex items-center gap-1 text-primary hover:underline">
          <ArrowLeft aria-hidden className="size-4" />
          {TEXTS.back}
        </button>
        <span className="text-muted-foreground">{TEXTS.dot}</span>
        <span>{formatSessionDate(info.started_at, locale)}</span>
        <span className="text-muted-foreground">
          {info.frame_count}
          {TEXTS.framesSuffix}
          {info.stutter_count}
          {TEXTS.stuttersSuffix}
        </span>
      </div>
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        <StatTile label={TEXTS.tileDuration} value={formatDuration(info.duration_ms)} color="#6b7280" />
        <StatTile label={TEXTS.tileStutters} value={String(info.stutter_count)} color={toneAbove(info.stutter_count, 0, "#ef4444")} />
        <StatTile
          label={TEXTS.tileCpu}
          value={`${Math.round(info.avg_cpu_pct)}% / ${Math.round(info.max_cpu_pct)}%`}
          color="#f97316"
        />
        <StatTile
          label={TEXTS.tileGpu}
          value={`${Math.round(info.avg_gpu_pct)}% / ${Math.round(info.max_gpu_pct)}%`}
          color="#3b82f6"
        />
      </div>
      <section className="rounded-lg border border-border bg-card p-4">
        <SessionAnalysis session={session} />
      </section>
    </div>
  );
}
