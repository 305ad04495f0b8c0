import { AlertTriangle } from "lucide-react";
import type { BindIssue } from "./validateBinds";

interface Props {
  issues: readonly BindIssue[];
  compact?: boolean;
}

const FULL_WARNINGS = 20;
const COMPACT_WARNINGS = 4;

/**
 * The validation findings: a green all-clear, the errors that block writing, and the first warnings. The full
 * panel scrolls in a box of bounded height, so the preview keeps most of its height for the lines.
 */
export function BindIssuesPanel({ issues, compact = false }: Props) {
  const errors = issues.filter((issue) => issue.severity === "error");
  const warnings = issues.filter((issue) => issue.severity === "warning");
  const shown = compact ? COMPACT_WARNINGS : FULL_WARNINGS;
  if (issues.length === 0) {
    return (
      <div className="rounded-md border border-green-500/40 bg-green-500/10 px-3 py-2 text-sm text-green-400">
        Валидация: ошибок нет
      </div>
    );
  }
  return (
    <div
      className={compact ? "flex flex-col gap-2" : "flex max-h-[18vh] shrink-0 flex-col gap-2 overflow-y-auto [&>*]:shrink-0"}
      data-issues={compact ? "compact" : "full"}
    >
      {errors.length > 0 && (
        <div className="rounded-md border border-red-500/40 bg-red-500/10 p-2 text-sm text-red-400">
          <div className="flex items-center gap-1.5 font-medium">
            <AlertTriangle aria-hidden className="size-4" />
            Ошибки блокируют запись
          </div>
          <ul className="mt-1 space-y-0.5 break-all font-mono text-xs" data-no-runtime-i18n>
            {errors.map((issue, index) => (
              <li key={index}>{issue.message}</li>
            ))}
          </ul>
        </div>
      )}
      {warnings.length > 0 && (
        <div className="rounded-md border border-yellow-500/40 bg-yellow-500/10 p-2 text-sm text-yellow-300">
          <div className="flex items-center gap-1.5 font-medium">
            <AlertTriangle aria-hidden className="size-4" />
            Предупреждения
          </div>
          <ul className="mt-1 space-y-0.5 break-words text-xs">
            {warnings.slice(0, shown).map((issue, index) => (
              <li key={index} data-no-runtime-i18n>
                {issue.message}
              </li>
            ))}
            {compact && warnings.length > COMPACT_WARNINGS && (
              <li className="text-muted-foreground">
                +{warnings.length - COMPACT_WARNINGS} ещё в preview
              </li>
            )}
          </ul>
        </div>
      )}
    </div>
  );
}
