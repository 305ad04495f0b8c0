/**
 * Puts the text on the clipboard without waiting: the screens show their "copied" toast at once,
 * so a clipboard the web view refuses shows nothing more.
 */
export function copyWithoutWaiting(text: string): void {
  void navigator.clipboard?.writeText(text).catch(() => undefined);
}
