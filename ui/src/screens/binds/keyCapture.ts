import { useCallback, useEffect, useRef, useState } from "react";

const FUNCTION_KEYS = Array.from({ length: 12 }, (_, i) => [`F${i + 1}`, `F${i + 1}`] as const);

// Physical key codes whose game names are not a rewrite of the code.
const NAMED_CODES: ReadonlyMap<string, string> = new Map([
  ["Space", "SPACE"],
  ["ControlLeft", "CTRL"],
  ["ControlRight", "RCTRL"],
  ["ShiftLeft", "SHIFT"],
  ["ShiftRight", "RSHIFT"],
  ["AltLeft", "ALT"],
  ["AltRight", "RALT"],
  ["Enter", "ENTER"],
  ["Backspace", "BACKSPACE"],
  ["Tab", "TAB"],
  ["Escape", "ESCAPE"],
  ["Delete", "DEL"],
  ["Insert", "INS"],
  ["Home", "HOME"],
  ["End", "END"],
  ["PageUp", "PGUP"],
  ["PageDown", "PGDN"],
  ...FUNCTION_KEYS,
  ["ArrowUp", "UPARROW"],
  ["ArrowDown", "DOWNARROW"],
  ["ArrowLeft", "LEFTARROW"],
  ["ArrowRight", "RIGHTARROW"],
]);

/** The game's key name for a physical key code ("KeyW" W, "Numpad7" KP_7, "BracketLeft" BRACKETLEFT). */
export function keyNameFromCode(code: string): string {
  const named = NAMED_CODES.get(code);
  if (named !== undefined) return named;
  return code
    .replace("Key", "")
    .replace("Digit", "")
    .replace("Numpad", "KP_")
    .replace("Arrow", "")
    .replace("Bracket", "BRACKET")
    .toUpperCase();
}

/** While capturing, the next key press anywhere in the window is taken as a key name and capturing ends. */
export function useKeyCapture(onKey: (name: string) => void) {
  const [capturing, setCapturing] = useState(false);
  const latest = useRef(onKey);
  useEffect(() => {
    latest.current = onKey;
  });

  useEffect(() => {
    if (!capturing) return;
    let taken = false;
    const onKeyDown = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopPropagation();
      if (taken) return;
      taken = true;
      setCapturing(false);
      latest.current(keyNameFromCode(event.code));
    };
    window.addEventListener("keydown", onKeyDown, { capture: true });
    return () => window.removeEventListener("keydown", onKeyDown, { capture: true });
  }, [capturing]);

  const start = useCallback(() => setCapturing(true), []);
  const cancel = useCallback(() => setCapturing(false), []);
  return { capturing, start, cancel };
}
