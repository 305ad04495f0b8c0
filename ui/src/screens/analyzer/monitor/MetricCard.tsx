import type { LucideIcon } from "lucide-react";
import { Sparkline } from "./Sparkline";
import { ink } from "../../../styles/ink";

export interface MetricCardProps {
  icon: LucideIcon;
  title: string;
  primary: string;
  secondary?: string;
  accent?: string;
  chart: readonly number[];
  chartColor: string;
  chartMax?: number;
}

export function MetricCard({ icon: Icon, title, primary, secondary, accent, chart, chartColor, chartMax }: MetricCardProps) {
  return (
    <section aria-label={title} className="rounded-lg border border-border bg-card p-4">
      <div className="flex items-center justify-between gap-2">
        <div className="flex items-center gap-2 text-sm text-muted-foreground">
          <Icon aria-hidden className="size-4" />
          <span>{title}</span>
        </div>
        {accent && <span className="shrink-0 whitespace-nowrap rounded bg-muted px-1.5 py-0.5 text-xs">{accent}</span>}
      </div>
      <div className="mt-3 flex items-end justify-between gap-2">
        <div className="min-w-0">
          <div className="font-mono text-2xl font-bold" style={{ color: ink(chartColor) }} data-testid="metric-primary">
            {primary}
          </div>
          {secondary && <div className="text-xs text-muted-foreground">{secondary}</div>}
        </div>
        <div className="shrink-0">
          <Sparkline data={chart} color={chartColor} width={120} height={50} maxValue={chartMax} />
        </div>
      </div>
    </section>
  );
}
