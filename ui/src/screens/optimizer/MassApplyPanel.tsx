import { LoaderCircle, Zap } from "lucide-react";
import { useState } from "react";
import { OPTIMIZER_TWEAKS, TWEAK_AREAS } from "./optimizerTweaks";
import { chipsOf } from "./tweakFlagChips";

const HIDDEN_NOTE = "Скрыто из основного сценария MVP. Используй только если понимаешь все изменения ниже.";
const CONFIRMATION =
  "Я понимаю, что это применит несколько системных твиков Windows сразу, часть из них может требовать прав администратора, перезапуска или ручного отката.";

const areaHeading = new Map(TWEAK_AREAS.map(({ area, heading }) => [area, heading]));

interface MassApplyPanelProps {
  running: boolean;
  /** Resolves true when the command answered. */
  onApplyAll: () => Promise<boolean>;
}

/** Applying many tweaks at once: folded away and behind an explicit confirmation. */
export function MassApplyPanel({ running, onApplyAll }: MassApplyPanelProps) {
  const [open, setOpen] = useState(false);
  const [confirmed, setConfirmed] = useState(false);
  const applyAll = async () => {
    if (await onApplyAll()) setConfirmed(false);
  };
  return (
    <section className="rounded-lg border border-yellow-500/40 bg-yellow-500/5">
      <button
        type="button"
        aria-expanded={open}
        onClick={() => setOpen((value) => !value)}
        className="flex w-full items-center gap-4 p-4 text-left"
      >
        <div className="min-w-0 flex-1">
          <h2 className="font-medium text-yellow-300">Advanced: массовое применение</h2>
          <p className="text-sm text-muted-foreground">{HIDDEN_NOTE}</p>
        </div>
        <span className="text-sm text-yellow-300">{open ? "Скрыть" : "Показать"}</span>
      </button>
      {open && (
        <div className="space-y-4 border-t border-yellow-500/20 p-4">
          <ul className="grid gap-2 md:grid-cols-2">
            {OPTIMIZER_TWEAKS.map((card) => (
              <li key={card.key} className="space-y-1 rounded-md border border-border bg-card/60 p-2 text-sm">
                <div>{card.label}</div>
                <div className="flex flex-wrap gap-1 text-[10px]">
                  <span className="rounded-full border border-border px-1.5 py-0.5 text-muted-foreground">
                    {areaHeading.get(card.area)}
                  </span>
                  {chipsOf(card.flags).map((chip) => (
                    <span key={chip.flag} className={`rounded-full border px-1.5 py-0.5 ${chip.classes}`}>
                      {chip.tag}
                    </span>
                  ))}
                </div>
              </li>
            ))}
          </ul>
          <label className="flex items-start gap-2 text-sm">
            <input
              type="checkbox"
              className="mt-1"
              checked={confirmed}
              onChange={(event) => setConfirmed(event.target.checked)}
            />
            <span>{CONFIRMATION}</span>
          </label>
          <button
            type="button"
            disabled={running || !confirmed}
            onClick={() => void applyAll()}
            className="inline-flex items-center gap-1.5 rounded-md bg-yellow-500 px-3 py-1.5 text-sm font-medium text-black disabled:opacity-50"
          >
            {running ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <Zap aria-hidden className="size-4" />}
            Advanced: применить всё
          </button>
        </div>
      )}
    </section>
  );
}
