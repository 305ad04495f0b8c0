import { Sparkles, TriangleAlert } from "lucide-react";
import { toast } from "sonner";
import { useCrosshairStore } from "../../../stores/crosshairStore";
import { useGameSettingsStore } from "../../../stores/gameSettingsStore";
import type { ConstructorTabId } from "../constructorTabs";
import { ValueText } from "../ValueText";
import { applyAdviceChanges } from "./adviceChanges";
import type { SetupAdvice, ValueParts } from "./adviceTypes";
import { buildSetupAdvice } from "./buildSetupAdvice";

const LOOKS = {
  warning: { frame: "border-yellow-500/40 bg-yellow-500/10", accent: "text-yellow-400", Icon: TriangleAlert },
  tip: { frame: "border-cyan-500/40 bg-cyan-500/10", accent: "text-cyan-400", Icon: Sparkles },
} as const;

function Shown({ text, parts }: { text: string; parts?: ValueParts }) {
  return parts ? <ValueText before={parts[0]} value={parts[1]} after={parts[2]} /> : <>{text}</>;
}

function AdviceCard({ card, onOpenTab }: { card: SetupAdvice; onOpenTab: (tab: ConstructorTabId) => void }) {
  const { frame, accent, Icon } = LOOKS[card.severity];
  const fix = card.apply;
  const label = card.actionLabel;
  return (
    <article data-advice={card.id} className={`flex w-[340px] min-w-[280px] max-w-[420px] shrink flex-col gap-1.5 rounded-lg border p-3 ${frame}`}>
      <h2 className={`flex items-start gap-1.5 text-sm font-semibold ${accent}`}>
        <Icon aria-hidden className="mt-0.5 size-4 shrink-0" />
        <span>
          <Shown text={card.title} parts={card.parts?.title} />
        </span>
      </h2>
      {/* In a short window the text keeps to two lines, so the editor below keeps its room. */}
      <p className="flex-1 text-xs text-muted-foreground [@media(max-height:640px)]:line-clamp-2">
        <Shown text={card.text} parts={card.parts?.text} />
      </p>
      <div className="flex flex-wrap gap-1.5">
        <button type="button" onClick={() => onOpenTab(card.tab)} className="rounded-md border px-2 py-1 text-xs hover:bg-muted">
          Открыть вкладку
        </button>
        {fix && label && (
          <button
            type="button"
            onClick={() => {
              applyAdviceChanges(fix);
              toast.success(label);
            }}
            className={`rounded-md border border-current px-2 py-1 text-xs hover:bg-muted ${accent}`}
          >
            {label}
          </button>
        )}
      </div>
    </article>
  );
}

/** One row of advice cards for the active tab, recomputed on every change of the settings: the cards narrow
 * (to 280 px) before the row scrolls. */
export function SetupAdviceStrip({ tab, onOpenTab }: { tab: ConstructorTabId; onOpenTab: (tab: ConstructorTabId) => void }) {
  const crosshair = useCrosshairStore((s) => s.params);
  const { hud, mouse, sound, video, game } = useGameSettingsStore();
  const cards = buildSetupAdvice(tab, { crosshair, hud, mouse, sound, video, game });
  return (
    <section aria-label="Советы" data-testid="setup-advice" className="flex shrink-0 gap-2 overflow-x-auto pb-1">
      {cards.map((card) => (
        <AdviceCard key={card.id} card={card} onOpenTab={onOpenTab} />
      ))}
    </section>
  );
}
