import { CircleCheck, Shield } from "lucide-react";
import type { HardwareIssue } from "../../bridge/types";
import { HardwareIssueCard } from "./HardwareIssueCard";
import { listedIssues, problemsWord } from "./hardwareIssues";

export function HardwareIssues({ issues }: { issues: HardwareIssue[] }) {
  if (issues.length === 0) {
    return (
      <div className="flex items-center gap-3 rounded-lg border border-green-500/30 bg-green-500/8 p-4">
        <CircleCheck aria-hidden className="size-5 text-green-400" />
        <div>
          <div className="font-medium text-green-400">Железо настроено оптимально</div>
          <div className="text-sm text-muted-foreground">Все компоненты работают в соответствии со спецификациями</div>
        </div>
      </div>
    );
  }
  // The heading counts every issue, "ok" ones included, though those get no card.
  return (
    <section className="space-y-2">
      <h2 className="flex items-center gap-2 font-semibold">
        <Shield aria-hidden className="size-4 text-primary" />
        {`Диагностика — ${issues.length} ${problemsWord(issues.length)}`}
      </h2>
      {listedIssues(issues).map((issue, index) => (
        <HardwareIssueCard key={index} issue={issue} />
      ))}
    </section>
  );
}
