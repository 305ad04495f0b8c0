import { LoaderCircle, Trash2 } from "lucide-react";
import { useState } from "react";
import { CommandBridge } from "../../bridge/commandBridge";
import type { TweakResult } from "../../bridge/types";
import { ExplanationToggle } from "./ExplanationToggle";
import { TweakResultLine } from "./TweakResultLine";

const DESCRIPTION = "Удаляет кэш DirectX, NVIDIA DXCache/GLCache, AMD DxCache и Steam shadercache для CS2.";
const EXPLANATION =
  "Повреждённый или устаревший кэш шейдеров вызывает 1–3 секундные фризы при первом рендере объекта — CS2 обнаруживает несовпадение хеша и пересобирает шейдер прямо в игре. После обновлений драйвера или CS2 старый кэш несовместим. Очистка заставляет игру пересобрать актуальные шейдеры — первый запуск будет медленнее, зато последующие фризы исчезнут.";

/** One-off clean-up of the shader caches; touches neither the status nor the rollback files. */
export function ShaderCacheCard() {
  const [running, setRunning] = useState(false);
  const [result, setResult] = useState<TweakResult | null>(null);
  const clear = async () => {
    setResult(null);
    setRunning(true);
    try {
      setResult(await CommandBridge.clearShaderCache());
    } catch {
      // The screen shows no toasts: without a result the card shows none.
    } finally {
      setRunning(false);
    }
  };
  return (
    <article aria-label="Очистить кэш шейдеров" className="space-y-2 rounded-lg border border-border bg-card/60 p-4">
      <div className="flex items-start gap-3">
        <div className="flex size-9 shrink-0 items-center justify-center rounded-md bg-orange-500/15 text-orange-400">
          <Trash2 aria-hidden className="size-4" />
        </div>
        <div className="min-w-0 flex-1 space-y-2">
          <div className="flex flex-wrap items-center gap-2">
            <h3 className="font-medium">Очистить кэш шейдеров</h3>
            <span className="rounded-full border border-orange-500/30 bg-orange-500/10 px-2 py-0.5 text-[11px] text-orange-300">
              Одноразовое действие
            </span>
          </div>
          <p className="text-sm text-muted-foreground">{DESCRIPTION}</p>
          <ExplanationToggle text={EXPLANATION} />
        </div>
        <button
          type="button"
          disabled={running}
          onClick={() => void clear()}
          className="inline-flex shrink-0 items-center gap-1.5 rounded-md bg-orange-500 px-3 py-1.5 text-sm font-medium text-black disabled:opacity-60"
        >
          {running ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <Trash2 aria-hidden className="size-4" />}
          Очистить
        </button>
      </div>
      {result && <TweakResultLine result={result} />}
    </article>
  );
}
