import { ChevronRight, Info, ShieldAlert, TriangleAlert } from "lucide-react";
import { useState } from "react";
import type { AnalysisIssue } from "../../../bridge/types";
import { TEXTS } from "../analyzerTexts";
import { categoryName, ISSUE_STYLES } from "./deepAnalysis";

const ICONS = { critical: ShieldAlert, warning: TriangleAlert, info: Info } as const;

/** One issue of the deep analysis; opens to show its description and fixes. */
export function AnalysisIssueCard({ issue }: { issue: AnalysisIssue }) {
  const [open, setOpen] = useState(false);
  const style = ISSUE_STYLES[issue.severity];
  const Icon = ICONS[issue.severity];
  return (
    <article className={`rounded-lg border ${style.frame}`}>
      <button
        type="button"
        aria-expanded={open}
        onClick={() => setOpen((value) => !value)}
        className="flex w-full items-center gap-3 p-3 text-left"
      >
        <Icon aria-hidden className={`size-4 shrink-0 ${style.color}`} />
        <span className={`rounded border px-1.5 py-0.5 text-xs ${style.badgeClasses}`}>{style.badge}</span>
        <span className="text-xs text-muted-foreground">{categoryName(issue.category)}</span>
        <span className={`flex-1 font-medium ${style.color}`}>{issue.title}</span>
        <ChevronRight aria-hidden className={`size-4 transition-transform ${open ? "rotate-90" : ""}`} />
      </button>
      {open && (
        <div className="space-y-2 px-3 pb-3 text-sm">
          <p className="text-muted-foreground">{issue.description}</p>
          {issue.fixes.length > 0 && (
            <div>
              <h5 className="font-semibold">{TEXTS.howToFix}</h5>
              <ul className="mt-1 list-inside list-disc space-y-1 text-muted-foreground">
                {issue.fixes.map((fix, index) => (
                  <li key={index}>{fix}</li>
                ))}
              </ul>
            </div>
          )}
        </div>
      )}
    </article>
  );
}
