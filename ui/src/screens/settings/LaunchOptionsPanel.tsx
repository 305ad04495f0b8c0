import { Check, Copy, Info, LoaderCircle, Terminal } from "lucide-react";
import { toast } from "sonner";
import { errorText } from "../../bridge/errorText";
import { useCs2Detection } from "../../stores/hooks/useCs2Detection";
import { LAUNCH_OPTION_CATEGORIES, LAUNCH_OPTION_FLAGS, type LaunchOptionFlag } from "./launchOptions";
import { CardHeading, SettingsCard } from "./SettingsCard";
import { TEXTS } from "./settingsTexts";
import { useLaunchOptions } from "./useLaunchOptions";

function FlagRow({ flag, ticked, onToggle }: { flag: LaunchOptionFlag; ticked: boolean; onToggle: () => void }) {
  return (
    <label className="flex cursor-pointer items-start gap-3 rounded-lg px-2 py-1.5 hover:bg-muted">
      <input type="checkbox" checked={ticked} onChange={onToggle} className="mt-1 accent-[hsl(var(--primary))]" />
      <span className="min-w-0">
        <span className="flex items-center gap-2">
          <code className="rounded bg-muted px-1.5 py-0.5 font-mono text-sm">{flag.flag}</code>
          {flag.recommended && (
            <span className="rounded-full bg-green-500/15 px-2 py-0.5 text-xs text-green-500">{TEXTS.recommended}</span>
          )}
        </span>
        <span className="mt-0.5 block text-xs text-muted-foreground">{flag.description}</span>
      </span>
    </label>
  );
}

async function copyToClipboard(text: string) {
  try {
    await navigator.clipboard.writeText(text);
    toast.success(TEXTS.copied);
  } catch (error) {
    toast.error(errorText(error));
  }
}

/** Edits the game's Steam launch options from the fixed list of flags. */
export function LaunchOptionsPanel() {
  const { detection } = useCs2Detection();
  const found = detection?.found === true;
  const { tickedFlags, currentInSteam, saving, result, toggle, save } = useLaunchOptions(detection);

  return (
    <SettingsCard label={TEXTS.launchTitle}>
      <CardHeading>
        <Terminal aria-hidden className="size-5" />
        {TEXTS.launchTitle}
      </CardHeading>

      <div role="note" className="mt-3 flex gap-2 rounded-lg border border-yellow-500/40 bg-yellow-500/10 p-3 text-sm text-yellow-500">
        <Info aria-hidden className="mt-0.5 size-4 shrink-0" />
        <p>
          {TEXTS.noticeStart}
          {/* A monospaced blank is as wide as a letter: narrowed, the flag reads as one phrase. */}
          <code className="rounded bg-yellow-500/15 px-1 font-mono [word-spacing:-0.3em]">{TEXTS.noticeFlag}</code>
          {TEXTS.noticeEnd}
          {found ? TEXTS.noticeFound : TEXTS.noticeNotFound}
        </p>
      </div>

      {currentInSteam !== null && (
        <p data-testid="current-in-steam" className="mt-3 text-sm">
          <span className="text-muted-foreground">{TEXTS.currentInSteam}</span>{" "}
          <span className="font-mono">{currentInSteam === "" ? TEXTS.emptyOptions : currentInSteam}</span>
        </p>
      )}

      <div className="mt-4 space-y-4">
        {LAUNCH_OPTION_CATEGORIES.map((category) => (
          <div key={category.id} role="group" aria-label={category.heading}>
            <h3 className="mb-1 text-xs font-semibold uppercase tracking-wide text-muted-foreground">{category.heading}</h3>
            {LAUNCH_OPTION_FLAGS.filter((f) => f.category === category.id).map((flag) => (
              <FlagRow key={flag.flag} flag={flag} ticked={tickedFlags.includes(flag.flag)} onToggle={() => toggle(flag.flag)} />
            ))}
          </div>
        ))}
      </div>

      <div className="mt-4">
        <div className="mb-1 text-sm text-muted-foreground">{TEXTS.result}</div>
        <div className="flex items-center gap-2 rounded-lg border border-border bg-background/60 p-3">
          <output data-testid="launch-options-result" className="min-w-0 flex-1 break-all font-mono text-sm">
            {result === "" ? TEXTS.noFlags : result}
          </output>
          {result !== "" && (
            <button
              type="button"
              aria-label="Копировать"
              title="Копировать"
              onClick={() => void copyToClipboard(result)}
              className="rounded-md p-1.5 text-muted-foreground hover:bg-muted hover:text-foreground"
            >
              <Copy aria-hidden className="size-4" />
            </button>
          )}
        </div>
      </div>

      {found && (
        <button
          type="button"
          disabled={saving || result === ""}
          onClick={() => void save()}
          className="mt-4 flex items-center gap-2 rounded-lg bg-primary px-4 py-2 text-sm font-medium text-primary-foreground disabled:opacity-50"
        >
          {saving ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <Check aria-hidden className="size-4" />}
          {saving ? TEXTS.saving : TEXTS.saveToSteam}
        </button>
      )}
    </SettingsCard>
  );
}
