import { ChartColumn, Clock, History, LoaderCircle, Trash2 } from "lucide-react";
import type { SessionInfo } from "../../../bridge/types";
import { useInterfaceLocale } from "../../../i18n/locale";
import { RefreshButton } from "../RefreshButton";
import { CauseChip } from "./CauseChip";
import { formatDuration, formatSessionDate, rankedCauses, stutterCountTone, stutterShare } from "./sessionFormat";
import { TEXTS } from "./sessionTexts";

export interface SessionListProps {
  sessions: SessionInfo[];
  loading: boolean;
  loadingId: string | null;
  deletingId: string | null;
  onRefresh: () => void;
  onView: (id: string) => void;
  onDelete: (id: string) => void;
}

const CHIPS_PER_CARD = 4;
const averageAndPeak = (prefix: string, average: number, peak: number) =>
  `${prefix}${Math.round(average)}${TEXTS.avgMax}${Math.round(peak)}%`;
const COUNT_CLASSES = { green: "text-green-400", yellow: "text-yellow-400", red: "text-red-400" } as const;

export function SessionList({ sessions, loading, loadingId, deletingId, onRefresh, onView, onDelete }: SessionListProps) {
  return (
    <div className="space-y-3">
      <div className="flex items-center justify-between">
        <span className="text-sm text-muted-foreground" data-testid="sessions-count">
          {sessions.length > 0 ? `${sessions.length}${TEXTS.savedSuffix}` : TEXTS.noSaved}
        </span>
        <RefreshButton title={TEXTS.refresh} loading={loading} onClick={onRefresh} />
      </div>
      {sessions.length === 0 && !loading && (
        <div className="flex flex-col items-center gap-2 rounded-lg border border-dashed border-border p-8 text-center">
          <History aria-hidden className="size-8 text-muted-foreground" />
          <p className="font-medium">{TEXTS.emptyTitle}</p>
          <p className="text-sm text-muted-foreground">{TEXTS.emptyText}</p>
        </div>
      )}
      {sessions.map((session) => (
        <SessionCard
          key={session.id}
          session={session}
          loading={loadingId === session.id}
          deleting={deletingId === session.id}
          onView={() => onView(session.id)}
          onDelete={() => onDelete(session.id)}
        />
      ))}
    </div>
  );
}

interface SessionCardProps {
  session: SessionInfo;
  loading: boolean;
  deleting: boolean;
  onView: () => void;
  onDelete: () => void;
}

function SessionCard({ session, loading, deleting, onView, onDelete }: SessionCardProps) {
  const share = stutterShare(session);
  const locale = useInterfaceLocale();
  const count = session.stutter_count;
  return (
    <article aria-label={session.id} className="flex items-start justify-between gap-4 rounded-lg border border-border bg-card p-4">
      <div className="min-w-0 space-y-2">
        <div className="flex flex-wrap items-center gap-3">
          <span className="font-medium">{formatSessionDate(session.started_at, locale)}</span>
          <span className={`text-sm ${COUNT_CLASSES[stutterCountTone(count)]}`}>
            {count === 0 ? TEXTS.noStutters : `${count}${TEXTS.stuttersSuffix}`}
          </span>
        </div>
        <div className="flex flex-wrap items-center gap-x-4 gap-y-1 text-xs text-muted-foreground">
          <span className="inline-flex items-center gap-1">
            <Clock aria-hidden className="size-3" />
            {formatDuration(session.duration_ms)}
          </span>
          <span>{averageAndPeak(TEXTS.cpuAvg, session.avg_cpu_pct, session.max_cpu_pct)}</span>
          <span>{averageAndPeak(TEXTS.gpuAvg, session.avg_gpu_pct, session.max_gpu_pct)}</span>
          <span>
            {TEXTS.ramPeak}
            {(session.peak_ram_mb / 1024).toFixed(1)}
            {TEXTS.gb}
          </span>
          {share !== null && (
            <span className="text-orange-400">
              {TEXTS.stutterShare}
              {share}%
            </span>
          )}
        </div>
        <div className="flex flex-wrap gap-1">
          {rankedCauses(session.stutter_causes)
            .slice(0, CHIPS_PER_CARD)
            .map(([cause, causeCount]) => (
              <CauseChip key={cause} cause={cause} count={causeCount} />
            ))}
        </div>
      </div>
      <div className="flex shrink-0 items-center gap-2">
        <button
          type="button"
          disabled={loading}
          onClick={onView}
          className="inline-flex items-center gap-1 rounded-md border border-border px-3 py-1.5 text-sm hover:bg-muted disabled:opacity-60"
        >
          {loading ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <ChartColumn aria-hidden className="size-4" />}
          {TEXTS.view}
        </button>
        <button
          type="button"
          title={TEXTS.delete}
          aria-label={TEXTS.delete}
          disabled={deleting}
          onClick={onDelete}
          className="rounded-md p-1.5 text-muted-foreground hover:text-red-400 disabled:opacity-50"
        >
          <Trash2 aria-hidden className="size-4" />
        </button>
      </div>
    </article>
  );
}
