/**
 * The logo, drawn by the style sheet (`.sidebar-logo`) at its box's own pixels from copies of the
 * picture made at that size: the 1254 px original, 6 MiB once decoded, is never decoded for a 40 px
 * box. A background, not a picture element: drawn over a stored first frame that showed it, a new
 * picture element would be decoded apart and leave its box empty for a frame.
 */
export function SidebarLogo() {
  return <div aria-hidden className="sidebar-logo" />;
}
