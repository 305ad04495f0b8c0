import { useEffect, useState } from "react";

interface Props {
  label: string;
  value: number;
  min: number;
  max: number;
  step: number;
  /** The number an edit's text stands for. */
  read: (text: string) => number;
  onChange: (value: number) => void;
}

/** A number box that reports every edit; it shows what was typed until the value changes from outside. */
export function WholeNumberBox({ label, value, min, max, step, read, onChange }: Props) {
  const [text, setText] = useState(String(value));
  useEffect(() => setText((typed) => (read(typed) === value ? typed : String(value))), [value, read]);
  return (
    <input
      type="number"
      aria-label={label}
      min={min}
      max={max}
      step={step}
      value={text}
      onChange={(event) => {
        setText(event.target.value);
        onChange(read(event.target.value));
      }}
      className="h-8 w-full rounded-md border bg-input px-2 font-mono text-sm"
    />
  );
}
