import { RefreshCw } from "lucide-react";
import { BetaNotice } from "../../notices/BetaNotice";
import { useShownAfterFirstFrame } from "../../platform/useAfterFirstPaint";
import { isTweakInEffect } from "./effectShare";
import { EMULATED_SUCCESS_NOTE, tweaksOnlyEmulated } from "./emulatedTweaks";
import { EmulatedNotice } from "./EmulatedNotice";
import { EffectSharePanel } from "./EffectSharePanel";
import { MassApplyPanel } from "./MassApplyPanel";
import { OPTIMIZER_TWEAKS, TWEAK_AREAS } from "./optimizerTweaks";
import { RollbackPanel } from "./RollbackPanel";
import { ShaderCacheCard } from "./ShaderCacheCard";
import { TweakCard } from "./TweakCard";
import { TweakResultLine } from "./TweakResultLine";
import { useOptimizer } from "./useOptimizer";

const BETA_TEXT =
  "Этот раздел меняет настройки Windows, служб, реестра или драйверов. Применяй отдельные пункты осознанно; массовое применение остаётся advanced-сценарием, а откат работает через последний сохранённый snapshot.";
const PLACEHOLDER_COUNT = 10;

export function OptimizerScreen() {
  const optimizer = useOptimizer();
  const { status } = optimizer;
  // The header and the notices come in the click's own frame; on the first visit the panels and the
  // tweaks (their placeholders meanwhile) in the next.
  const panelsShown = useShownAfterFirstFrame("optimizer");
  return (
    <div className="mx-auto max-w-5xl space-y-5">
      <header className="flex items-start gap-4">
        <div className="min-w-0 flex-1">
          <h1 className="text-2xl font-semibold">Оптимизация системы</h1>
          <p className="text-sm text-muted-foreground">Низкоуровневые твики Windows для минимальных фризов в CS2</p>
        </div>
        <button
          type="button"
          aria-label="Обновить"
          title="Обновить"
          disabled={optimizer.statusLoading}
          onClick={optimizer.refreshStatus}
          className="rounded-md border border-border p-2 text-muted-foreground hover:text-foreground disabled:opacity-60"
        >
          <RefreshCw aria-hidden className={`size-4 ${optimizer.statusLoading ? "animate-spin" : ""}`} />
        </button>
      </header>

      {tweaksOnlyEmulated && <EmulatedNotice />}

      <BetaNotice title="Beta: системные твики Windows" text={BETA_TEXT} />

      {panelsShown && (
        <>
          <RollbackPanel
            lastBackup={optimizer.lastBackup}
            running={optimizer.rollbackRunning}
            result={optimizer.rollbackResult}
            onRollback={() => void optimizer.rollback()}
          />

          <MassApplyPanel running={optimizer.massApplyRunning} onApplyAll={optimizer.applyAll} />

          <EffectSharePanel status={status} />
        </>
      )}

      {optimizer.massApplyResults && (
        <section className="space-y-1 rounded-lg border border-border bg-card/60 p-4">
          <h2 className="mb-2 font-medium">Результат применения</h2>
          {optimizer.massApplyResults.map((result, index) => (
            <TweakResultLine key={index} result={result} withName successNote={EMULATED_SUCCESS_NOTE} />
          ))}
        </section>
      )}

      {!panelsShown || (optimizer.firstStatusLoad && optimizer.statusLoading) ? (
        <div className="grid gap-3" aria-busy>
          {Array.from({ length: PLACEHOLDER_COUNT }, (_, index) => (
            <div key={index} className="h-24 animate-pulse rounded-lg bg-muted/40" />
          ))}
        </div>
      ) : (
        <>
          {TWEAK_AREAS.map(({ area, heading }) => {
            const cards = OPTIMIZER_TWEAKS.filter((card) => card.area === area);
            if (cards.length === 0) return null;
            return (
              <section key={area} className="space-y-3">
                <h2 className="text-sm font-semibold uppercase tracking-wide text-muted-foreground">{heading}</h2>
                {cards.map((card) => (
                  <TweakCard
                    key={card.key}
                    card={card}
                    isActive={isTweakInEffect(card.key, status)}
                    onApply={() => optimizer.applyTweak(card)}
                    lastResult={optimizer.cardResults[card.key]}
                  />
                ))}
              </section>
            );
          })}
          <section className="space-y-3">
            <h2 className="text-sm font-semibold uppercase tracking-wide text-muted-foreground">Обслуживание</h2>
            <ShaderCacheCard />
          </section>
        </>
      )}
    </div>
  );
}
