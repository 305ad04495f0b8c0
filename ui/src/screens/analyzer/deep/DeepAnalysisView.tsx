import { LoaderCircle, Search } from "lucide-react";
import { useState } from "react";
import { CommandBridge } from "../../../bridge/commandBridge";
import { errorText } from "../../../bridge/errorText";
import type { DeepAnalysisReport, ProcessInfo } from "../../../bridge/types";
import { TEXTS } from "../analyzerTexts";
import { ErrorBox } from "../ErrorBox";
import { AnalysisIssueCard } from "./AnalysisIssueCard";
import { issueCounters, orderedIssues } from "./deepAnalysis";
import { HealthScoreRing } from "./HealthScoreRing";

/** On request: a fresh sample and the current process list judged together. */
export function DeepAnalysisView({ processes }: { processes: ProcessInfo[] }) {
  const [report, setReport] = useState<DeepAnalysisReport | null>(null);
  const [running, setRunning] = useState(false);
  const [error, setError] = useState("");

  const run = async () => {
    setError("");
    setRunning(true);
    try {
      const stats = await CommandBridge.getRealtimeStats();
      setReport(await CommandBridge.deepAnalyze(stats, processes));
    } catch (failure) {
      setError(errorText(failure));
    } finally {
      setRunning(false);
    }
  };

  return (
    <div className="space-y-4">
      <div className="flex items-center justify-between gap-4">
        <p className="text-sm text-muted-foreground">{TEXTS.deepIntro}</p>
        <button
          type="button"
          disabled={running}
          onClick={() => void run()}
          className="inline-flex items-center gap-2 rounded-md bg-primary px-4 py-2 text-sm font-medium text-primary-foreground disabled:opacity-60"
        >
          {running ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <Search aria-hidden className="size-4" />}
          {running ? TEXTS.analysing : TEXTS.runAnalysis}
        </button>
      </div>
      {error && <ErrorBox text={error} />}
      {!report && !running && (
        <div className="rounded-lg border border-dashed border-border p-8 text-center">
          <p className="font-medium">{TEXTS.deepEmptyTitle}</p>
          <p className="mt-1 text-sm text-muted-foreground">{TEXTS.deepEmptyText}</p>
        </div>
      )}
      {report && (
        <>
          <section className="flex flex-wrap items-center gap-6 rounded-lg border border-border bg-card p-4">
            <HealthScoreRing score={report.health_score} />
            <div className="min-w-0 flex-1 space-y-2">
              <p className="text-sm">{report.summary}</p>
              <div className="flex flex-wrap gap-3 text-sm font-medium">
                {issueCounters(report).map((counter) => (
                  <span key={counter.text} className={counter.className}>
                    {counter.text}
                  </span>
                ))}
              </div>
            </div>
          </section>
          <div className="space-y-2">
            {orderedIssues(report.issues).map((issue, index) => (
              <AnalysisIssueCard key={index} issue={issue} />
            ))}
          </div>
        </>
      )}
    </div>
  );
}
