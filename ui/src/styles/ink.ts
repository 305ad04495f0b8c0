/**
 * A colour for text drawn in `color`: the same hue with its lightness held within the theme's
 * range for text (--ink-lightest, --ink-darkest in tokens.css), so the palette's chart and category
 * colours stay readable on the dark navy and on white alike.
 */
export const ink = (color: string): string =>
  `oklch(from ${color} clamp(var(--ink-darkest), l, var(--ink-lightest)) c h)`;
