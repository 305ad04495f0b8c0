import { ArrowRight } from "lucide-react";
import { useState } from "react";
import { WholeNumberBox } from "../../../fields/WholeNumberBox";
import { useGameSettingsStore } from "../../../stores/gameSettingsStore";
import { cardEdpi } from "../cards/cardView";
import { DPI_PRESETS, transferredSensitivity, transferVerdict, typedDpi } from "../cards/edpiTransfer";
import type { ProCard } from "../cards/proCard";
import { TEXTS } from "../prosTexts";
import { applyMouseToConstructor } from "./cardActions";

export function EdpiTransfer({ card }: { card: ProCard }) {
  const myDpi = useGameSettingsStore((s) => s.mouse.myDpi);
  const [picked, setPicked] = useState<number | null>(null);
  const dpi = picked ?? myDpi;
  const edpi = cardEdpi(card);
  const target = transferredSensitivity(edpi, dpi);
  const verdict = transferVerdict(target);
  return (
    <div className="mt-3 space-y-2 rounded-md border border-border bg-muted/30 p-3" data-edpi-transfer>
      <div className="text-sm font-medium">{TEXTS.transferTitle}</div>
      <div className="flex flex-wrap items-center gap-1">
        {DPI_PRESETS.map((preset) => (
          <button
            key={preset}
            type="button"
            aria-pressed={preset === dpi}
            onClick={() => setPicked(preset)}
            className={`rounded-md border px-2 py-0.5 font-mono text-xs ${
              preset === dpi ? "border-primary bg-primary/15 text-primary" : "border-border text-muted-foreground"
            }`}
          >
            {preset}
          </button>
        ))}
        <label className="ml-2 inline-flex items-center gap-1 text-xs">
          <WholeNumberBox
            label="DPI"
            value={dpi}
            min={100}
            max={32000}
            step={100}
            read={typedDpi}
            onChange={setPicked}
            className="w-24 rounded-md border border-border bg-background px-2 py-0.5 font-mono"
          />
          DPI
        </label>
      </div>
      <div className="flex flex-wrap items-center gap-1.5 font-mono text-xs">
        <span>
          {card.mouse.dpi} DPI x {card.mouse.sensitivity} sens
        </span>
        <ArrowRight aria-hidden className="size-3.5" />
        <span>{dpi} DPI x</span>
        <b data-target-sensitivity className={verdict === "ok" ? "text-primary" : "text-destructive"}>
          {target}
        </b>
        <span>= {edpi} eDPI</span>
      </div>
      {verdict !== "ok" && (
        <p className="text-xs text-destructive">{verdict === "tooLow" ? TEXTS.transferTooLow : TEXTS.transferTooHigh}</p>
      )}
      <button
        type="button"
        disabled={verdict !== "ok"}
        onClick={() => applyMouseToConstructor(card, target, dpi)}
        className="rounded-md border border-primary/50 px-2.5 py-1 text-sm text-primary hover:bg-primary/10 disabled:opacity-50"
      >
        {TEXTS.applyMouse}
      </button>
    </div>
  );
}
