import { TEXTS } from "../analyzerTexts";
import { healthGrade } from "./deepAnalysis";
import { ink } from "../../../styles/ink";

/** A ring of circumference 100 (radius 15.9), so the score is the arc's dash length. */
const RADIUS = 15.9;

export function HealthScoreRing({ score }: { score: number }) {
  const { color, word } = healthGrade(score);
  return (
    <div className="flex items-center gap-4">
      <div className="relative size-24 shrink-0">
        <svg viewBox="0 0 36 36" className="size-full -rotate-90" aria-hidden>
          <circle cx={18} cy={18} r={RADIUS} fill="none" className="stroke-muted" strokeWidth={3} />
          <circle
            cx={18}
            cy={18}
            r={RADIUS}
            fill="none"
            stroke={color}
            strokeWidth={3}
            strokeDasharray={`${score} ${100 - score}`}
          />
        </svg>
        <div className="absolute inset-0 flex flex-col items-center justify-center">
          <span className="font-mono text-2xl font-bold" data-testid="health-score">
            {score}
          </span>
          <span className="text-xs text-muted-foreground">{TEXTS.outOf100}</span>
        </div>
      </div>
      <div>
        <div className="font-semibold" style={{ color: ink(color) }}>
          {word}
        </div>
        <div className="text-sm text-muted-foreground">{TEXTS.healthLabel}</div>
      </div>
    </div>
  );
}
