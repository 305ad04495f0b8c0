import { useEffect, useRef, useState, type ChangeEvent, type KeyboardEvent } from "react";

export interface NumberBoxRules {
  value: number;
  /** The number a finished edit stands for; null puts the current value back. */
  commit: (text: string) => number | null;
  /** The number to report while the player is still typing; null reports nothing yet. */
  live?: (text: string) => number | null;
  onChange: (value: number) => void;
  /** The value as the box shows it while not being edited; its plain text when not given. */
  format?: (value: number) => string;
}

/**
 * The text of a number box: exactly what the player types while the box is being edited;
 * it is read when the box is left or Enter is pressed, and follows outside changes otherwise.
 * Escape puts the current value back and leaves the box. A box left as it was shown changes
 * nothing, so a value shown shorter than it is stays whole.
 */
export function useNumberBox({ value, commit, live, onChange, format = String }: NumberBoxRules) {
  const shown = format(value);
  const [text, setText] = useState(shown);
  const editing = useRef(false);
  const discard = useRef(false);
  const current = useRef(value);
  current.current = value;

  useEffect(() => {
    if (!editing.current) setText(shown);
  }, [shown]);

  const report = (next: number) => {
    if (next !== current.current) onChange(next);
  };

  // Reads the box itself: a keystroke may arrive before the typed text is rendered.
  const finish = (typed: string) => {
    if (typed === format(current.current)) return setText(typed);
    const committed = commit(typed);
    setText(format(committed ?? current.current));
    if (committed !== null) report(committed);
  };

  return {
    value: text,
    onFocus: () => {
      editing.current = true;
    },
    onChange: (event: ChangeEvent<HTMLInputElement>) => {
      setText(event.target.value);
      const typed = live?.(event.target.value) ?? null;
      if (typed !== null) report(typed);
    },
    onBlur: (event: { currentTarget: HTMLInputElement }) => {
      editing.current = false;
      if (discard.current) {
        discard.current = false;
        return;
      }
      finish(event.currentTarget.value);
    },
    onKeyDown: (event: KeyboardEvent<HTMLInputElement>) => {
      if (event.key === "Enter") finish(event.currentTarget.value);
      if (event.key === "Escape") {
        setText(format(current.current));
        discard.current = true;
        event.currentTarget.blur();
      }
    },
  };
}
