import { labelOf } from "./videoChoices";

interface Props {
  label: string;
  /** One label per level; the level count is their number. */
  levels: readonly string[];
  value: number;
  onChange: (level: number) => void;
}

/** A quality level as a row of segments: segment n writes n, those up to the value are lit. */
export function LevelBar({ label, levels, value, onChange }: Props) {
  return (
    <div className="space-y-1" role="group" aria-label={label}>
      <div className="flex justify-between text-sm">
        <span className="text-muted-foreground">{label}</span>
        <span className="text-xs">{labelOf(levels, value)}</span>
      </div>
      <div className="flex gap-1">
        {levels.map((levelLabel, level) => (
          <button
            key={level}
            type="button"
            title={levelLabel}
            aria-label={levelLabel}
            aria-pressed={level === value}
            onClick={() => onChange(level)}
            className={`h-2 flex-1 rounded-sm ${level <= value ? "bg-primary" : "bg-muted hover:bg-muted-foreground/40"}`}
          />
        ))}
      </div>
    </div>
  );
}
