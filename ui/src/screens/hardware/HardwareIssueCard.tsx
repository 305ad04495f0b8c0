import { ChevronDown, ChevronRight } from "lucide-react";
import { useState } from "react";
import type { HardwareIssue } from "../../bridge/types";
import { componentName, HARDWARE_ISSUE_STYLES } from "./hardwareIssues";

export function HardwareIssueCard({ issue }: { issue: HardwareIssue }) {
  const style = HARDWARE_ISSUE_STYLES[issue.severity];
  const [open, setOpen] = useState(issue.severity === "critical");
  const Chevron = open ? ChevronDown : ChevronRight;
  return (
    <article aria-label={issue.title} className={`rounded-lg border ${style.frame} ${style.background}`}>
      <button
        type="button"
        aria-expanded={open}
        onClick={() => setOpen((value) => !value)}
        className="flex w-full items-center gap-2 p-3 text-left text-sm"
      >
        <style.Icon aria-hidden className={`size-4 shrink-0 ${style.colour}`} />
        <span className={`text-xs font-semibold uppercase ${style.colour}`}>{style.label}</span>
        <span className="rounded border border-border px-1.5 text-[11px] text-muted-foreground">
          {componentName(issue.component)}
        </span>
        <span className="min-w-0 flex-1 font-medium">{issue.title}</span>
        <Chevron aria-hidden className="size-4 shrink-0 text-muted-foreground" />
      </button>
      {open && (
        <div className="space-y-2 px-3 pb-3 text-sm">
          <p className="text-muted-foreground">{issue.description}</p>
          {issue.fixes.length > 0 && (
            <div className="space-y-1">
              <div className="font-medium">Как исправить:</div>
              <ol className="space-y-0.5">
                {issue.fixes.map((fix, index) => (
                  <li key={index} className="flex gap-1.5">
                    <span className={style.colour}>{`${index + 1}.`}</span>
                    <span>{fix}</span>
                  </li>
                ))}
              </ol>
            </div>
          )}
        </div>
      )}
    </article>
  );
}
