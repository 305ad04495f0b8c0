import { Cpu, LoaderCircle } from "lucide-react";
import { toast } from "sonner";
import type { VideoRecommendation } from "../../../../bridge/types";
import { useAppDataStore } from "../../../../stores/appDataStore";
import { RecommendationBox } from "../../../../video/RecommendationBox";
import { useVideoRecommendation } from "../../../../video/useVideoRecommendation";
import { ValueText } from "../../ValueText";

/** Video settings that suit the analysed hardware, offered once the hardware screen has made an analysis. */
export function HardwareRecommendation() {
  const analysis = useAppDataStore((s) => s.hardwareData);
  const { recommendation, running, recommend, apply, close } = useVideoRecommendation((text) =>
    toast.error(<ValueText before={"Ошибка рекомендации: "} value={text} />),
  );

  if (!analysis) {
    return <p className="rounded-md border border-dashed p-2 text-xs text-muted-foreground">{"Зайдите на страницу «Железо» для анализа — рекомендации по железу станут доступны"}</p>;
  }
  if (recommendation) {
    const onApply = (chosen: VideoRecommendation) => {
      apply(chosen);
      toast.success(<ValueText before={"Применён пресет "} value={chosen.preset_name} />);
    };
    return (
      <RecommendationBox
        recommendation={recommendation}
        title={<span data-no-runtime-i18n>{recommendation.preset_name}</span>}
        applyLabel={"Применить"}
        onClose={close}
        onApply={onApply}
      />
    );
  }
  return (
    <button
      type="button"
      disabled={running}
      onClick={() => void recommend(analysis)}
      className="inline-flex w-full items-center justify-center gap-1.5 rounded-md border border-primary/40 px-3 py-1.5 text-sm text-primary hover:bg-primary/10 disabled:opacity-60"
    >
      {running ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <Cpu aria-hidden className="size-4" />}
      {running ? "Анализирую..." : "Рекомендации по железу"}
    </button>
  );
}
