import { useEffect, useState } from "react";
import { scoreGrade } from "./hardwareGrades";
import { ink } from "../../styles/ink";

const RADIUS = 28;
const CIRCUMFERENCE = 2 * Math.PI * RADIUS;

export function HardwareScoreRing({ score }: { score: number }) {
  const { colour, word } = scoreGrade(score);
  // Drawn empty first so the arc grows in.
  const [drawn, setDrawn] = useState(false);
  useEffect(() => {
    const frame = requestAnimationFrame(() => setDrawn(true));
    return () => cancelAnimationFrame(frame);
  }, []);
  const arc = drawn ? (CIRCUMFERENCE * score) / 100 : 0;
  return (
    <div className="flex flex-col items-center gap-1" aria-label={`${score} / 100`}>
      <div className="relative size-20">
        <svg width="80" height="80" viewBox="0 0 80 80" className="-rotate-90">
          <circle cx="40" cy="40" r={RADIUS} fill="none" strokeWidth="5" className="stroke-muted" />
          <circle
            cx="40"
            cy="40"
            r={RADIUS}
            fill="none"
            stroke={colour}
            strokeWidth="5"
            strokeLinecap="round"
            strokeDasharray={`${arc} ${CIRCUMFERENCE}`}
            style={{ transition: "stroke-dasharray 0.6s ease-out" }}
          />
        </svg>
        <span className="absolute inset-0 flex items-center justify-center text-[18px] font-bold" style={{ color: ink(colour) }}>
          {score}
        </span>
      </div>
      <span className="text-xs" style={{ color: ink(colour) }}>
        {word}
      </span>
    </div>
  );
}
