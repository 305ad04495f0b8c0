import { CircleCheck, LoaderCircle } from "lucide-react";
import type { RefreshProgress } from "./refresh/refreshStore";
import { TEXTS } from "./prosTexts";

export function RefreshProgressPanel({ progress }: { progress: RefreshProgress }) {
  const { running, done, total, failed, current } = progress;
  const percent = total === 0 ? 0 : Math.round((done / total) * 100);
  return (
    <section aria-label="progress" data-refresh-progress className="space-y-2 rounded-lg border border-border bg-card/60 p-3">
      <div className="flex items-center gap-2 text-sm">
        {running ? (
          <LoaderCircle aria-hidden className="size-4 animate-spin text-primary" />
        ) : (
          <CircleCheck aria-hidden className="size-4 text-green-400" />
        )}
        <span className="flex-1">
          {running ? (
            <>
              {TEXTS.progressRunning}
              {current ? <span data-no-runtime-i18n="">{current}</span> : TEXTS.progressPreparing}
            </>
          ) : (
            TEXTS.progressDone
          )}
        </span>
        <span className="font-mono text-xs text-muted-foreground" data-progress-counts>
          {done}/{total}
          {TEXTS.progressErrors}
          {failed}
        </span>
      </div>
      <div className="h-1 overflow-hidden rounded-full bg-muted">
        <div className="h-full bg-primary transition-[width]" style={{ width: `${percent}%` }} />
      </div>
    </section>
  );
}
