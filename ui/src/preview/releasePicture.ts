/**
 * A ref for a picture that lets go of its source once React has taken it out of the page: the
 * engine then drops the decoded pixels at once, where it would keep them until the element is
 * collected, which after leaving a screen can take many seconds. A picture still in the page (a
 * ref detached and attached again) keeps its source.
 */
export function releasePictureOnRemoval(picture: HTMLImageElement | SVGImageElement | null) {
  if (!picture) return;
  return () => {
    queueMicrotask(() => {
      if (!picture.isConnected) picture.removeAttribute(picture instanceof HTMLImageElement ? "src" : "href");
    });
  };
}
