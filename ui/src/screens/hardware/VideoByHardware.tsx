import { CircleX, LoaderCircle, SlidersHorizontal } from "lucide-react";
import { useState } from "react";
import type { HardwareAnalysis } from "../../bridge/types";
import { RecommendationBox } from "../../video/RecommendationBox";
import { useVideoRecommendation } from "../../video/useVideoRecommendation";

/** Video settings that suit the hardware, copied into the constructor's video section on request. */
export function VideoByHardware({ data }: { data: HardwareAnalysis }) {
  const [error, setError] = useState<string | null>(null);
  const { recommendation, running, recommend, apply, close } = useVideoRecommendation(setError);

  return (
    <section className="space-y-3 rounded-lg border border-border bg-card/60 p-4">
      <h2 className="flex items-center gap-2 font-semibold">
        <SlidersHorizontal aria-hidden className="size-4 text-primary" />
        Видеонастройки по железу
      </h2>
      {recommendation ? (
        <RecommendationBox
          recommendation={recommendation}
          title={`Пресет: ${recommendation.preset_name}`}
          applyLabel="Применить в Конструкторе"
          onClose={close}
          onApply={apply}
        >
          <p className="text-xs text-muted-foreground">После применения откройте Конструктор → вкладка Видео</p>
        </RecommendationBox>
      ) : (
        <div className="space-y-2">
          <button
            type="button"
            disabled={running}
            onClick={() => {
              setError(null);
              void recommend(data);
            }}
            className="inline-flex items-center gap-1.5 rounded-md bg-primary px-3 py-1.5 text-sm font-medium text-primary-foreground disabled:opacity-60"
          >
            {running && <LoaderCircle aria-hidden className="size-4 animate-spin" />}
            {running ? "Анализирую..." : "Подобрать видеонастройки"}
          </button>
          {error && (
            <p className="flex items-center gap-1.5 text-sm text-red-400">
              <CircleX aria-hidden className="size-4 shrink-0" />
              {error}
            </p>
          )}
        </div>
      )}
    </section>
  );
}
