import { Copy, Crosshair, Download } from "lucide-react";
import { useState } from "react";
import { CrosshairPreview } from "../../../preview/CrosshairPreview";
import { cardCrosshairParams } from "../cards/cardView";
import type { ProCard } from "../cards/proCard";
import { COLOR_NAMES, TEXTS } from "../prosTexts";
import { copyCrosshairCvars, loadCrosshairIntoConstructor } from "./cardActions";
import { InfoRow, SectionTitle } from "./ModalFrame";

const SWATCHES = ["#C4A265", "#7A4B2A", "#5a5a5a", "#8B7355", "#4A6741"] as const;
const FIRST_SWATCH = 2;

const onOff = (on: boolean) => (on ? TEXTS.on : TEXTS.off);

export function CrosshairBlock({ card }: { card: ProCard }) {
  const [swatch, setSwatch] = useState(FIRST_SWATCH);
  const c = card.crosshair;
  return (
    <section className="flex gap-4">
      <div className="space-y-2">
        <CrosshairPreview params={cardCrosshairParams(card)} size={100} bgColor={SWATCHES[swatch]} />
        <div className="flex gap-1">
          {SWATCHES.map((colour, index) => (
            <button
              key={colour}
              type="button"
              aria-label={colour}
              aria-pressed={index === swatch}
              onClick={() => setSwatch(index)}
              className={`size-5 rounded border ${index === swatch ? "border-primary ring-1 ring-primary" : "border-border"}`}
              style={{ background: colour }}
            />
          ))}
        </div>
      </div>
      <div className="min-w-0 flex-1">
        <SectionTitle icon={Crosshair}>{TEXTS.crosshair}</SectionTitle>
        <InfoRow label={TEXTS.style}>{c.style}</InfoRow>
        <InfoRow label={TEXTS.size}>{c.size}</InfoRow>
        <InfoRow label={TEXTS.gap}>{c.gap}</InfoRow>
        <InfoRow label={TEXTS.thickness}>{c.thickness}</InfoRow>
        <InfoRow label={TEXTS.dot}>{onOff(c.dot)}</InfoRow>
        <InfoRow label={TEXTS.color}>{COLOR_NAMES[c.color] ?? ""}</InfoRow>
        <InfoRow label={TEXTS.alpha}>{c.useAlpha ? c.alpha : TEXTS.dash}</InfoRow>
        <InfoRow label={TEXTS.outline}>{onOff(c.outline)}</InfoRow>
        <div className="mt-3 flex flex-wrap gap-2">
          <button
            type="button"
            onClick={() => copyCrosshairCvars(card)}
            className="inline-flex items-center gap-1.5 rounded-md border border-border px-2.5 py-1 text-sm hover:bg-muted"
          >
            <Copy aria-hidden className="size-4" />
            {TEXTS.copyCvars}
          </button>
          <button
            type="button"
            onClick={() => loadCrosshairIntoConstructor(card)}
            className="inline-flex items-center gap-1.5 rounded-md border border-primary/50 px-2.5 py-1 text-sm text-primary hover:bg-primary/10"
          >
            <Download aria-hidden className="size-4" />
            {TEXTS.toConstructor}
          </button>
        </div>
      </div>
    </section>
  );
}
