import { useEffect, useRef, useState, type ChangeEvent, type KeyboardEvent } from "react";

export interface NumberBoxRules {
  value: number;
  /** The number a finished edit stands for; null puts the current value back. */
  commit: (text: string) => number | null;
  /** The number to report while the player is still typing; null reports nothing yet. */
  live?: (text: string) => number | null;
  onChange: (value: number) => void;
}

/**
 * The text of a number box: exactly what the player types while the box is being edited;
 * it is read when the box is left or Enter is pressed, and follows outside changes otherwise.
 * Escape puts the current value back and leaves the box.
 */
export function useNumberBox({ value, commit, live, onChange }: NumberBoxRules) {
  const [text, setText] = useState(String(value));
  const editing = useRef(false);
  const discard = useRef(false);
  const current = useRef(value);
  current.current = value;

  useEffect(() => {
    if (!editing.current) setText(String(value));
  }, [value]);

  const report = (next: number) => {
    if (next !== current.current) onChange(next);
  };

  // Reads the box itself: a keystroke may arrive before the typed text is rendered.
  const finish = (typed: string) => {
    const committed = commit(typed);
    setText(String(committed ?? current.current));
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
        setText(String(current.current));
        discard.current = true;
        event.currentTarget.blur();
      }
    },
  };
}
