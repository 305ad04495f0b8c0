import { useEffect, useRef } from "react";
import { nextFocusInside } from "./focusOrder";

/** Open dialogs, the newest last: keys go to the newest only. */
const openDialogs: HTMLElement[] = [];

/**
 * Focus handling of a modal panel: focuses it (or its element marked data-autofocus) when it opens, wraps Tab
 * and Shift+Tab around its controls, calls `onClose` on Escape, and on closing returns the focus to the element
 * that had it when the dialog opened.
 */
export function useModalFocus(onClose: () => void) {
  const panel = useRef<HTMLDivElement>(null);
  const close = useRef(onClose);
  close.current = onClose;

  useEffect(() => {
    const own = panel.current;
    if (!own) return undefined;
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    openDialogs.push(own);
    (own.querySelector<HTMLElement>("[data-autofocus]") ?? own).focus({ preventScroll: true });

    const onKey = (event: KeyboardEvent) => {
      if (openDialogs.at(-1) !== own || event.defaultPrevented) return;
      if (event.key === "Escape") {
        event.preventDefault();
        close.current();
      } else if (event.key === "Tab") {
        const next = nextFocusInside(own, document.activeElement, event.shiftKey);
        if (next) {
          event.preventDefault();
          next.focus();
        }
      }
    };
    // Focus that lands behind the backdrop (a click there, a script) comes back into the panel.
    const onFocusIn = (event: FocusEvent) => {
      if (openDialogs.at(-1) === own && event.target instanceof Node && !own.contains(event.target))
        own.focus({ preventScroll: true });
    };
    document.addEventListener("keydown", onKey);
    document.addEventListener("focusin", onFocusIn);
    return () => {
      document.removeEventListener("keydown", onKey);
      document.removeEventListener("focusin", onFocusIn);
      openDialogs.splice(openDialogs.indexOf(own), 1);
      if (opener?.isConnected) opener.focus({ preventScroll: true });
    };
  }, []);

  return panel;
}
