import { clampPercent, loadBarColor } from "./loadBars";
import { ink } from "../../../styles/ink";

export function LoadBar({ value, color, label }: { value: number; color: string; label: string }) {
  const shown = clampPercent(value);
  const tone = loadBarColor(shown, color);
  return (
    <div>
      <div className="flex justify-between text-xs">
        <span className="text-muted-foreground">{label}</span>
        <span className="font-mono" style={{ color: ink(tone) }}>
          {Math.round(shown)}%
        </span>
      </div>
      <div className="mt-1 h-1.5 rounded-full bg-muted">
        <div role="presentation" className="h-full rounded-full" style={{ width: `${shown}%`, backgroundColor: tone }} />
      </div>
    </div>
  );
}
