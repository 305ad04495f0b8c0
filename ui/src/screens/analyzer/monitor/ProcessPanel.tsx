import { CircleAlert, List } from "lucide-react";
import type { ProcessInfo } from "../../../bridge/types";
import { TEXTS } from "../analyzerTexts";
import { RefreshButton } from "../RefreshButton";
import { interferers, processColor, topByCpu } from "./processes";
import { ink } from "../../../styles/ink";

export interface ProcessPanelProps {
  processes: ProcessInfo[];
  loading: boolean;
  onRefresh: () => void;
}

const cpuText = (cpuPct: number) => `${cpuPct.toFixed(1)}%`;

/** Running processes: the ones known to interfere with the game, then the top by processor. */
export function ProcessPanel({ processes, loading, onRefresh }: ProcessPanelProps) {
  const flagged = interferers(processes);
  return (
    <section aria-label={TEXTS.processesTitle} className="space-y-3 rounded-lg border border-border bg-card p-4">
      <div className="flex items-center justify-between gap-2">
        <div className="flex items-center gap-2">
          <List aria-hidden className="size-4" />
          <h3 className="font-semibold">{TEXTS.processesTitle}</h3>
          {flagged.length > 0 && (
            <span className="rounded-full border border-orange-500/30 bg-orange-500/10 px-2 py-0.5 text-xs text-orange-400">
              {flagged.length}
              {TEXTS.interferersSuffix}
            </span>
          )}
        </div>
        <RefreshButton title={TEXTS.refresh} loading={loading} onClick={onRefresh} />
      </div>
      {flagged.length > 0 && (
        <div className="space-y-2">
          <h4 className="text-sm font-semibold">{TEXTS.interferersTitle}</h4>
          {flagged.map((process) => (
            <div key={process.pid} className="flex gap-2 rounded border border-orange-500/30 bg-orange-500/5 p-2 text-sm">
              <CircleAlert aria-hidden className="mt-0.5 size-4 shrink-0 text-orange-400" />
              <div className="min-w-0">
                <div className="flex flex-wrap gap-x-3">
                  <span className="font-medium">{process.name}</span>
                  <span className="font-mono text-xs text-muted-foreground">
                    {TEXTS.cpuPrefix}
                    {cpuText(process.cpu_pct)}
                  </span>
                  <span className="font-mono text-xs text-muted-foreground">
                    {process.ram_mb}
                    {TEXTS.mb}
                  </span>
                </div>
                {process.interferer_reason && <div className="text-xs text-orange-300">{process.interferer_reason}</div>}
              </div>
            </div>
          ))}
        </div>
      )}
      <div>
        <h4 className="text-sm font-semibold">{TEXTS.topByCpu}</h4>
        <ul className="mt-1 space-y-1" aria-label={TEXTS.topByCpu}>
          {topByCpu(processes).map((process) => {
            const color = processColor(process.cpu_pct);
            return (
              <li key={process.pid} className="grid grid-cols-[10rem_1fr_4rem_5rem] items-center gap-2 text-xs">
                <span className="truncate" title={process.name}>
                  {process.name}
                </span>
                <div className="h-1.5 rounded-full bg-muted">
                  <div
                    className="h-full rounded-full"
                    style={{ width: `${Math.min(process.cpu_pct, 100)}%`, backgroundColor: color }}
                  />
                </div>
                <span className="text-right font-mono" style={{ color: ink(color) }}>
                  {cpuText(process.cpu_pct)}
                </span>
                <span className="text-right font-mono text-muted-foreground">
                  {process.ram_mb}
                  {TEXTS.mb}
                </span>
              </li>
            );
          })}
        </ul>
      </div>
    </section>
  );
}
