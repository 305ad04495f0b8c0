import type { OptimizationStatus } from "../../bridge/types";
import { effectShare } from "./effectShare";
import { ink } from "../../styles/ink";

export function EffectSharePanel({ status }: { status: OptimizationStatus | null }) {
  const share = effectShare(status);
  return (
    <section aria-label="Оптимизировано" className="space-y-2 rounded-lg border border-border bg-card/60 p-4">
      <div className="flex items-baseline justify-between">
        <span className="text-sm text-muted-foreground">Оптимизировано</span>
        <span className="text-lg font-bold" style={{ color: ink(share.colour) }}>
          {`${share.inEffect} / ${share.total}`}
        </span>
      </div>
      <div className="h-2 overflow-hidden rounded-full bg-muted">
        <div className="h-full rounded-full transition-all" style={{ width: `${share.percent}%`, background: share.colour }} />
      </div>
      <p className="text-sm text-muted-foreground">{share.verdict}</p>
    </section>
  );
}
