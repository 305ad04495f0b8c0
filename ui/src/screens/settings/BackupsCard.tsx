import { FileText, LoaderCircle, RotateCcw } from "lucide-react";
import type { BackupFileInfo, Cs2Installation } from "../../bridge/types";
import { useInterfaceLocale } from "../../i18n/locale";
import { formatBackupDate, formatBackupSize } from "./backupFormat";
import { CardHeading, RefreshButton, SettingsCard } from "./SettingsCard";
import { TEXTS } from "./settingsTexts";
import { useBackups } from "./useBackups";

interface BackupRowProps {
  backup: BackupFileInfo;
  locale: string;
  restoring: boolean;
  disabled: boolean;
  onRestore: () => void;
}

function BackupRow({ backup, locale, restoring, disabled, onRestore }: BackupRowProps) {
  return (
    <li className="flex items-center gap-3 rounded-lg border border-border px-3 py-2">
      <FileText aria-hidden className="size-4 shrink-0 text-muted-foreground" />
      <div className="min-w-0 flex-1">
        <div className="truncate font-mono text-sm" title={backup.filename}>
          {backup.filename}
        </div>
        <div className="text-xs text-muted-foreground">
          {formatBackupDate(backup.created_at, locale) + TEXTS.dateSizeSeparator + formatBackupSize(backup.size_bytes)}
        </div>
      </div>
      <button
        type="button"
        disabled={disabled || restoring}
        onClick={onRestore}
        className="flex shrink-0 items-center gap-1.5 rounded-md border border-border px-3 py-1.5 text-sm hover:bg-muted disabled:opacity-50"
      >
        {restoring ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <RotateCcw aria-hidden className="size-4" />}
        <span>{TEXTS.restore}</span>
      </button>
    </li>
  );
}

/** The autoexec backups, newest first, each restorable while the game is found. */
export function BackupsCard({ detection }: { detection: Cs2Installation | null }) {
  const { backups, backupsLoading, restoringPath, load, restore } = useBackups(detection);
  const locale = useInterfaceLocale();
  const found = detection?.found === true;

  return (
    <SettingsCard label={TEXTS.backupsTitle}>
      <div className="flex items-center justify-between">
        <CardHeading>{TEXTS.backupsTitle}</CardHeading>
        <RefreshButton label={TEXTS.backupsTitle} busy={backupsLoading} onClick={() => void load()} />
      </div>
      <p className="mt-1 text-sm text-muted-foreground">{TEXTS.backupsText}</p>
      {backups.length === 0 ? (
        <div className="mt-4 flex flex-col items-center gap-1 py-4 text-center">
          <FileText aria-hidden className="size-8 text-muted-foreground" />
          <p>{TEXTS.noBackups}</p>
          <p className="text-xs text-muted-foreground">{TEXTS.noBackupsHint}</p>
        </div>
      ) : (
        <ul className="mt-4 space-y-2">
          {backups.map((backup) => (
            <BackupRow
              key={backup.path}
              backup={backup}
              locale={locale}
              restoring={restoringPath === backup.path}
              disabled={!found}
              onRestore={() => void restore(backup)}
            />
          ))}
        </ul>
      )}
    </SettingsCard>
  );
}
