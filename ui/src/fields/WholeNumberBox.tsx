import { useNumberBox } from "./useNumberBox";

interface Props {
  label: string;
  value: number;
  min: number;
  max: number;
  step: number;
  /** The number a box's text stands for, its default when the text is unreadable. */
  read: (text: string) => number;
  onChange: (value: number) => void;
  className?: string;
}

const BOX = "h-8 w-full rounded-md border bg-input px-2 font-mono text-sm";

/** A number box that reports each number as it is typed; an emptied box takes its default only once it is left. */
export function WholeNumberBox({ label, value, min, max, step, read, onChange, className = BOX }: Props) {
  const box = useNumberBox({ value, commit: read, live: (text) => (text.trim() === "" ? null : read(text)), onChange });
  return <input type="number" aria-label={label} min={min} max={max} step={step} {...box} className={className} />;
}
