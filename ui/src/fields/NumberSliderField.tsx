import { useEffect, useId, useRef, useState, type KeyboardEvent } from "react";
import { commitNumberText, roundTo } from "./numberCommit";
import { SettingName } from "./SettingName";

export interface NumberSliderFieldProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step?: number;
  /** Shown beside the box when it differs from the value's plain text. */
  display?: string;
  onChange: (value: number) => void;
}

/** Wide enough for the longest of the typed text, the bounds and four characters, in the box's monospace font. */
const boxWidth = (text: string, min: number, max: number) =>
  `calc(${Math.max(4, text.length, String(min).length, String(max).length)}ch + 1.25rem)`;

/** A labelled number box over a range slider; the box commits on Enter or when it loses focus. */
export function NumberSliderField({ label, value, min, max, step = 0.1, display, onChange }: NumberSliderFieldProps) {
  const id = useId();
  const [pending, setPending] = useState(String(value));
  const discard = useRef(false);

  useEffect(() => setPending(String(value)), [value]);

  // Reads the box itself: a keystroke may arrive before the typed text is rendered.
  const commit = (text: string) => {
    if (discard.current) {
      discard.current = false;
      return;
    }
    const committed = commitNumberText(text, { min, max, step });
    if (committed === null) {
      setPending(String(value));
      return;
    }
    setPending(String(committed));
    if (committed !== value) onChange(committed);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") commit(event.currentTarget.value);
    if (event.key === "Escape") {
      setPending(String(value));
      discard.current = true;
      event.currentTarget.blur();
    }
  };

  return (
    <div className="space-y-1.5">
      <div className="flex items-center justify-between gap-2">
        <label htmlFor={id} className="min-w-0 text-sm text-muted-foreground break-words">
          <SettingName text={label} />
        </label>
        <div className="flex shrink-0 items-center gap-2">
          {display !== undefined && display !== String(value) && (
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
            className="h-7 rounded-md border bg-input px-2 text-right font-mono text-sm"
            style={{ width: boxWidth(pending, min, max) }}
            value={pending}
            onChange={(event) => setPending(event.target.value)}
            onBlur={(event) => commit(event.currentTarget.value)}
            onKeyDown={onKeyDown}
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

/** A slider field whose value is shown and written with a fixed number of decimals. */
export function DecimalSliderField({
  decimals,
  onChange,
  ...field
}: Omit<NumberSliderFieldProps, "display"> & { decimals: number }) {
  return (
    <NumberSliderField
      {...field}
      display={field.value.toFixed(decimals)}
      onChange={(value) => onChange(roundTo(value, decimals))}
    />
  );
}
