import { CircleCheck, CircleX, ShieldCheck } from "lucide-react";
import type { HardwareAnalysis } from "../../bridge/types";
import { compatibilityChecks, type CompatibilityCheck } from "./compatibility";
import { HardwareCard } from "./HardwareCard";

export function CompatibilityRow({ label, ok, value, tip }: CompatibilityCheck) {
  const Icon = ok ? CircleCheck : CircleX;
  const colour = ok ? "text-green-400" : "text-red-400";
  return (
    <div className="flex items-start gap-2 text-sm" data-ok={ok}>
      <Icon aria-hidden className={`mt-0.5 size-4 shrink-0 ${colour}`} />
      <div className="min-w-0 flex-1">
        <div className="flex justify-between gap-3">
          <span>{label}</span>
          <span className={`font-mono ${colour}`}>{value}</span>
        </div>
        {tip && <div className="text-xs text-muted-foreground">{tip}</div>}
      </div>
    </div>
  );
}

export function CompatibilityCard({ analysis }: { analysis: HardwareAnalysis }) {
  return (
    <HardwareCard icon={ShieldCheck} title="Совместимость компонентов">
      <div className="space-y-2">
        {compatibilityChecks(analysis).map((check) => (
          <CompatibilityRow key={check.label} {...check} />
        ))}
      </div>
    </HardwareCard>
  );
}
