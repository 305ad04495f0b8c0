import { TriangleAlert } from "lucide-react";
import type { ReactNode } from "react";
import type { VideoRecommendation } from "../bridge/types";
import { presetStyleOf } from "./videoRecommendation";

interface Props {
  recommendation: VideoRecommendation;
  /** The heading in the preset's colour. */
  title: ReactNode;
  applyLabel: string;
  onClose: () => void;
  onApply: (recommendation: VideoRecommendation) => void;
  children?: ReactNode;
}

/** A video recommendation in its preset's colours: reasons, warnings and the apply button. */
export function RecommendationBox({ recommendation, title, applyLabel, onClose, onApply, children }: Props) {
  const style = presetStyleOf(recommendation.preset_name);
  return (
    <div data-testid="video-recommendation" className={`space-y-2 rounded-md border p-3 text-sm ${style.frame} ${style.background}`}>
      <div className="flex items-center justify-between">
        <span className={`font-semibold ${style.text}`}>{title}</span>
        <button type="button" onClick={onClose} className="px-1 text-muted-foreground hover:text-foreground">
          ✕
        </button>
      </div>
      {recommendation.reasons.map((reason, index) => (
        <p key={index}>
          <span className={`font-mono ${style.text}`}>{reason.setting}</span>{" "}
          {/* Value and reason in texts of their own, so each translates as a whole phrase. */}
          <span>
            → <span>{reason.value}</span>: <span>{reason.reason}</span>
          </span>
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
        {applyLabel}
      </button>
      {children}
    </div>
  );
}
