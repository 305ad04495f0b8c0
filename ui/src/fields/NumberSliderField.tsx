import { useId } from "react";
import { commitNumberText, roundTo, stepDecimals } from "./numberCommit";
import { SettingName } from "./SettingName";
import { useNumberBox } from "./useNumberBox";

export interface NumberSliderFieldProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step?: number;
  /** Decimals the box shows the value with; without them, as many as the step has, trailing zeros dropped. */
  decimals?: number;
  /** Shown beside the box: what the value stands for, when that is not the number itself. */
  display?: string;
  onChange: (value: number) => void;
}

/** Wide enough for the longest of the typed text, the bounds and four characters, in the box's monospace font. */
const boxWidth = (text: string, min: number, max: number) =>
  `calc(${Math.max(4, text.length, String(min).length, String(max).length)}ch + 1.25rem)`;

/**
 * A labelled number box over a range slider; the box commits on Enter or when it loses focus.
 * The box's size is its own (width and height set), so it is size-contained: a typed key then lays
 * out and repaints the box alone, not the row and panel around it.
 */
export function NumberSliderField({ label, value, min, max, step = 0.1, decimals, display, onChange }: NumberSliderFieldProps) {
  const id = useId();
  const format = (shown: number) =>
    decimals === undefined ? String(roundTo(shown, stepDecimals(step))) : shown.toFixed(decimals);
  const box = useNumberBox({ value, commit: (text) => commitNumberText(text, { min, max, step }), onChange, format });

  return (
    <div className="space-y-1.5">
      <div className="flex items-center justify-between gap-2">
        <label htmlFor={id} className="min-w-0 text-sm text-muted-foreground break-words">
          <SettingName text={label} />
        </label>
        <div className="flex shrink-0 items-center gap-2">
          {display !== undefined && display !== box.value && (
            <span className="font-mono text-xs text-muted-foreground">{display}</span>
          )}
          <input
            id={id}
            type="text"
            inputMode="decimal"
            role="spinbutton"
            aria-valuemin={min}
            aria-valuemax={max}
            aria-valuenow={value}
            aria-valuetext={format(value)}
            className="contain-strict h-7 rounded-md border bg-input px-2 text-right font-mono text-sm"
            style={{ width: boxWidth(box.value, min, max) }}
            {...box}
          />
        </div>
      </div>
      <input
        type="range"
        aria-label={label}
        className="w-full accent-[hsl(var(--primary))]"
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(event) => onChange(Number(event.target.value))}
      />
    </div>
  );
}

/** A slider field whose value is shown with a fixed number of decimals and written rounded to them once changed. */
export function DecimalSliderField({
  decimals,
  onChange,
  ...field
}: Omit<NumberSliderFieldProps, "display" | "decimals"> & { decimals: number }) {
  return <NumberSliderField {...field} decimals={decimals} onChange={(value) => onChange(roundTo(value, decimals))} />;
}
