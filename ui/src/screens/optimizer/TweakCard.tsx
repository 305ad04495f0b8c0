import { Check, LoaderCircle, Play } from "lucide-react";
import { useState } from "react";
import type { TweakResult } from "../../bridge/types";
import { ACTIVE_LABEL, DONE_LABEL, EMULATED_SUCCESS_NOTE } from "./emulatedTweaks";
import { ExplanationToggle } from "./ExplanationToggle";
import type { TweakCardSpec } from "./optimizerTweaks";
import { chipsOf } from "./tweakFlagChips";
import { TweakResultLine } from "./TweakResultLine";

interface TweakCardProps {
  card: TweakCardSpec;
  isActive: boolean;
  onApply: () => Promise<void>;
  lastResult: TweakResult | undefined;
}

export function TweakCard({ card, isActive, onApply, lastResult }: TweakCardProps) {
  const [applying, setApplying] = useState(false);
  const apply = async () => {
    setApplying(true);
    try {
      await onApply();
    } finally {
      setApplying(false);
    }
  };
  const { Icon } = card;
  return (
    <article
      aria-label={card.label}
      data-active={isActive}
      className={`space-y-2 rounded-lg border bg-card/60 p-4 ${isActive ? "border-green-500/40" : "border-border"}`}
    >
      <div className="flex items-start gap-3">
        <div
          className={`flex size-9 shrink-0 items-center justify-center rounded-md ${
            isActive ? "bg-green-500/15 text-green-400" : "bg-muted text-muted-foreground"
          }`}
        >
          <Icon aria-hidden className="size-4" />
        </div>
        <div className="min-w-0 flex-1 space-y-2">
          <div className="flex flex-wrap items-center gap-2">
            <span aria-hidden className={`size-2 rounded-full ${isActive ? "bg-green-400" : "bg-gray-500"}`} />
            <h3 className="font-medium">{card.label}</h3>
            {isActive && <span className="text-xs text-green-400">{ACTIVE_LABEL}</span>}
          </div>
          <p className="text-sm text-muted-foreground">{card.description}</p>
          <ExplanationToggle text={card.explanation} />
          <div className="flex flex-wrap gap-1.5">
            {chipsOf(card.flags).map((chip) => (
              <span key={chip.flag} className={`rounded-full border px-2 py-0.5 text-[11px] ${chip.classes}`}>
                {chip.label}
              </span>
            ))}
          </div>
        </div>
        {isActive ? (
          <button
            type="button"
            disabled
            className="inline-flex shrink-0 items-center gap-1.5 rounded-md border border-green-500/40 bg-green-500/10 px-3 py-1.5 text-sm text-green-400"
          >
            <Check aria-hidden className="size-4" />
            {DONE_LABEL}
          </button>
        ) : (
          <button
            type="button"
            disabled={applying}
            onClick={() => void apply()}
            className="inline-flex shrink-0 items-center gap-1.5 rounded-md bg-primary px-3 py-1.5 text-sm font-medium text-primary-foreground disabled:opacity-60"
          >
            {applying ? (
              <LoaderCircle aria-hidden className="size-4 animate-spin" />
            ) : (
              <Play aria-hidden className="size-4" />
            )}
            Применить
          </button>
        )}
      </div>
      {lastResult && <TweakResultLine result={lastResult} successNote={EMULATED_SUCCESS_NOTE} />}
    </article>
  );
}
