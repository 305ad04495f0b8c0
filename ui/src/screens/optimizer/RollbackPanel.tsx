import { LoaderCircle, RotateCcw } from "lucide-react";
import type { OptimizerBackupSummary, TweakResult } from "../../bridge/types";
import { useInterfaceLocale } from "../../i18n/locale";
import { formatBackupTime } from "./effectShare";
import { EMULATED_SUCCESS_NOTE } from "./emulatedTweaks";
import { TweakResultLine } from "./TweakResultLine";

interface RollbackPanelProps {
  lastBackup: OptimizerBackupSummary | null;
  running: boolean;
  result: TweakResult | null;
  onRollback: () => void;
}

export function RollbackPanel({ lastBackup, running, result, onRollback }: RollbackPanelProps) {
  const locale = useInterfaceLocale();
  return (
    <section aria-label="Откат последнего системного твика" className="space-y-2 rounded-lg border border-border bg-card/60 p-4">
      <div className="flex items-center gap-4">
        <div className="min-w-0 flex-1">
          <h2 className="font-medium">Откат последнего системного твика</h2>
          <p className="text-sm text-muted-foreground">
            {lastBackup
              ? `${lastBackup.label} · ${formatBackupTime(lastBackup.created_at_unix, locale)}`
              : "Нет сохранённых snapshot для отката"}
          </p>
        </div>
        <button
          type="button"
          disabled={running || !lastBackup}
          onClick={onRollback}
          className="inline-flex shrink-0 items-center gap-1.5 rounded-md border border-border bg-muted px-3 py-1.5 text-sm disabled:opacity-50"
        >
          {running ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <RotateCcw aria-hidden className="size-4" />}
          Откатить последнее
        </button>
      </div>
      {result && <TweakResultLine result={result} successNote={EMULATED_SUCCESS_NOTE} />}
    </section>
  );
}
