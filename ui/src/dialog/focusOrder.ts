const FOCUSABLE = [
  "a[href]",
  "button:not([disabled])",
  "input:not([disabled]):not([type=hidden])",
  "select:not([disabled])",
  "textarea:not([disabled])",
  "[tabindex]:not([tabindex='-1'])",
].join(",");

/** The controls Tab visits inside `root`, in document order; hidden ones are left out. */
export function focusableInside(root: HTMLElement): HTMLElement[] {
  return [...root.querySelectorAll<HTMLElement>(FOCUSABLE)].filter(
    (element) => element.getClientRects().length > 0 && !element.closest("[inert]"),
  );
}

/**
 * Where Tab (or Shift+Tab with `backwards`) goes from `current` when focus must stay inside `root`: the first
 * control after the last, the last before the first, the first or last from anywhere outside them. Null when the
 * browser's own step stays inside.
 */
export function nextFocusInside(root: HTMLElement, current: Element | null, backwards: boolean): HTMLElement | null {
  const controls = focusableInside(root);
  if (controls.length === 0) return root;
  const at = current instanceof HTMLElement ? controls.indexOf(current) : -1;
  if (at === -1) return backwards ? controls.at(-1)! : controls[0];
  if (backwards && at === 0) return controls.at(-1)!;
  if (!backwards && at === controls.length - 1) return controls[0];
  return null;
}
