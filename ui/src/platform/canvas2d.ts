/**
 * A canvas's 2D context, or null where the page has none to draw with: jsdom (the unit tests)
 * has no canvas and complains on every call.
 */
export function canvas2d(canvas: HTMLCanvasElement | null | undefined): CanvasRenderingContext2D | null {
  if (!canvas || /jsdom/.test(navigator.userAgent)) return null;
  return canvas.getContext("2d");
}
