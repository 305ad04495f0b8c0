/**
 * Props of a box that scrolls on its own with nothing inside to focus: Tab reaches it, so the
 * arrow and page keys scroll it, and a ring shows where they act.
 */
export const KEYBOARD_SCROLL = { tabIndex: 0, "data-keyboard-scroll": "" } as const;
