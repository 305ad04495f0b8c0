import { Zap } from "lucide-react";
import type { SessionInfo } from "../../../bridge/types";
import { planTweaks, tweakShortLabel } from "./actionPlan";
import { TEXTS } from "./sessionTexts";

/** Advice only: the optimizer tweaks that address this session's stutters, most useful first. */
export function ActionPlan({ causes }: { causes: SessionInfo["stutter_causes"] }) {
  const plan = planTweaks(causes);
  if (plan.length === 0) return null;
  return (
    <section aria-label={TEXTS.planTitle} className="space-y-2 rounded-lg border border-primary/30 bg-primary/5 p-4">
      <div className="flex items-center gap-2">
        <Zap aria-hidden className="size-4 text-primary" />
        <h4 className="font-semibold">{TEXTS.planTitle}</h4>
      </div>
      <p className="text-xs text-muted-foreground">{TEXTS.planSubtitle}</p>
      <ol className="space-y-1 text-sm">
        {plan.map(({ key }, index) => (
          <li key={key} className="flex items-center gap-2">
            <span className="font-mono text-muted-foreground">{index + 1}.</span>
            <span>{tweakShortLabel(key)}</span>
            <span className="text-xs text-primary">{TEXTS.planArrow}</span>
          </li>
        ))}
      </ol>
      <p className="text-xs text-muted-foreground">{TEXTS.planClosing}</p>
    </section>
  );
}
