import type { RealtimeStats } from "../../../bridge/types";
import { TEXTS } from "../analyzerTexts";
import { LoadBar } from "./LoadBar";
import { loadBars, nvmeTone } from "./loadBars";

const TONE_CLASSES = { red: "text-red-400", yellow: "text-yellow-400", green: "text-green-400" } as const;

/** "Current load": one bar per resource and the NVMe temperature line. */
export function LoadPanel({ stats }: { stats: RealtimeStats }) {
  const nvme = stats.nvme_temp_celsius;
  return (
    <section aria-label={TEXTS.loadTitle} className="space-y-3 rounded-lg border border-border bg-card p-4">
      <h3 className="font-semibold">{TEXTS.loadTitle}</h3>
      {loadBars(stats).map((bar, index) => (
        <LoadBar key={index} {...bar} />
      ))}
      {nvme !== null && (
        <div className="flex justify-between text-xs">
          <span className="text-muted-foreground">{TEXTS.nvmeTemperature}</span>
          <span data-testid="nvme-temperature" className={`font-mono ${TONE_CLASSES[nvmeTone(nvme)]}`}>
            {Math.round(nvme)}
            {TEXTS.celsius}
            {nvmeTone(nvme) === "red" && TEXTS.throttle}
          </span>
        </div>
      )}
    </section>
  );
}
