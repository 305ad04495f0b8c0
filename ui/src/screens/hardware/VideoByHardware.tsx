import { CircleX, LoaderCircle, SlidersHorizontal, TriangleAlert } from "lucide-react";
import { useState } from "react";
import { CommandBridge } from "../../bridge/commandBridge";
import { errorText } from "../../bridge/errorText";
import type { HardwareAnalysis, VideoRecommendation } from "../../bridge/types";
import { useGameSettingsStore } from "../../stores/gameSettingsStore";
import { presetStyleOf, videoChangesOf } from "./videoRecommendation";

/** Video settings that suit the hardware, copied into the constructor's video section on request. */
export function VideoByHardware({ data }: { data: HardwareAnalysis }) {
  const [recommendation, setRecommendation] = useState<VideoRecommendation | null>(null);
  const [running, setRunning] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const setVideo = useGameSettingsStore((s) => s.setVideo);

  const recommend = async () => {
    setError(null);
    setRunning(true);
    try {
      setRecommendation(await CommandBridge.recommendVideoSettings(data));
    } catch (failure) {
      setError(errorText(failure));
    } finally {
      setRunning(false);
    }
  };

  const apply = (chosen: VideoRecommendation) => {
    for (const [field, value] of videoChangesOf(chosen.config)) setVideo(field, value);
    setRecommendation(null);
  };

  return (
    <section className="space-y-3 rounded-lg border border-border bg-card/60 p-4">
      <h2 className="flex items-center gap-2 font-semibold">
        <SlidersHorizontal aria-hidden className="size-4 text-primary" />
        Видеонастройки по железу
      </h2>
      {recommendation ? (
        <RecommendationBox recommendation={recommendation} onClose={() => setRecommendation(null)} onApply={apply} />
      ) : (
        <div className="space-y-2">
          <button
            type="button"
            disabled={running}
            onClick={() => void recommend()}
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

interface RecommendationBoxProps {
  recommendation: VideoRecommendation;
  onClose: () => void;
  onApply: (recommendation: VideoRecommendation) => void;
}

function RecommendationBox({ recommendation, onClose, onApply }: RecommendationBoxProps) {
  const style = presetStyleOf(recommendation.preset_name);
  return (
    <div className={`space-y-2 rounded-md border p-3 text-sm ${style.frame} ${style.background}`}>
      <div className="flex items-center justify-between">
        <span className={`font-semibold ${style.text}`}>{`Пресет: ${recommendation.preset_name}`}</span>
        <button type="button" onClick={onClose} className="px-1 text-muted-foreground hover:text-foreground">
          ✕
        </button>
      </div>
      {recommendation.reasons.map((reason, index) => (
        <p key={index}>
          <span className={`font-mono ${style.text}`}>{reason.setting}</span>{" "}
          <span>{`→ ${reason.value}: ${reason.reason}`}</span>
        </p>
      ))}
      {recommendation.warnings.map((warning, index) => (
        <p key={index} className="flex items-center gap-1.5 text-yellow-400">
          <TriangleAlert aria-hidden className="size-4 shrink-0" />
          {warning}
        </p>
      ))}
      <button
        type="button"
        onClick={() => onApply(recommendation)}
        className="rounded-md bg-primary px-3 py-1.5 text-sm font-medium text-primary-foreground"
      >
        Применить в Конструкторе
      </button>
      <p className="text-xs text-muted-foreground">После применения откройте Конструктор → вкладка Видео</p>
    </div>
  );
}
