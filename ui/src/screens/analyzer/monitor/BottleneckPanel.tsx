import { CircleCheck, Flame, TriangleAlert } from "lucide-react";
import type { BottleneckReport } from "../../../bridge/types";
import { TEXTS } from "../analyzerTexts";
import { bottleneckIcon, bottleneckStyle, severityText } from "./bottleneckStyles";

const ICONS = { check: CircleCheck, flame: Flame, warning: TriangleAlert } as const;

/** The latest bottleneck verdict with its advice and the game settings to change. */
export function BottleneckPanel({ report }: { report: BottleneckReport }) {
  const style = bottleneckStyle(report.bottleneck);
  const Icon = ICONS[bottleneckIcon(report.bottleneck)];
  const severity = severityText(report.severity);
  return (
    <section data-testid="bottleneck-panel" className={`space-y-3 rounded-lg border p-4 ${style.panel}`}>
      <div className="flex items-start justify-between gap-4">
        <div className={`flex gap-3 ${style.text}`}>
          <Icon aria-hidden className="mt-0.5 size-5 shrink-0" />
          <div>
            <h3 className="font-semibold">{report.title}</h3>
            <p className="text-sm">{report.description}</p>
          </div>
        </div>
        {severity && (
          <div className={`text-right ${style.text}`}>
            <div className="font-mono text-xl font-bold">{severity}</div>
            <div className="text-xs text-muted-foreground">{TEXTS.severity}</div>
          </div>
        )}
      </div>
      {report.recommendations.length > 0 && (
        <div>
          <h4 className="text-sm font-semibold">{TEXTS.recommendations}</h4>
          <ul className="mt-1 space-y-1 text-sm text-muted-foreground">
            {report.recommendations.map((line, index) => (
              <li key={index}>{line}</li>
            ))}
          </ul>
        </div>
      )}
      {report.cs2_settings.length > 0 && (
        <div>
          <h4 className="text-sm font-semibold">{TEXTS.cvarsTitle}</h4>
          <div className="mt-1 space-y-2">
            {report.cs2_settings.map((setting, index) => (
              <div key={index} className="flex items-center justify-between gap-4 rounded border border-border bg-background/40 p-2">
                <div className="min-w-0 text-sm">
                  <div>
                    <code className="font-mono">{setting.cvar}</code>{" "}
                    <span className="text-muted-foreground">{setting.current_hint}</span>
                  </div>
                  <div className="text-xs text-muted-foreground">{setting.reason}</div>
                </div>
                <div className="shrink-0 text-right">
                  <div className="text-xs text-muted-foreground">{TEXTS.set}</div>
                  <code className="font-mono text-primary">{setting.recommended_value}</code>
                </div>
              </div>
            ))}
          </div>
        </div>
      )}
    </section>
  );
}
