// The interface's own fonts (styles/fonts.css). The first render waits for the faces of the
// first frame: laid out before they are in, every text would be laid out in a system font first
// and again once they arrive.

const SANS_FAMILY = '"Varnholt Sans"';

/** The interface's sans-serif family, for texts that name a generic sans-serif. */
export const INTERFACE_SANS = `${SANS_FAMILY}, sans-serif`;

// The frame and the dashboard are drawn in the sans faces. The mono faces load when first used:
// on the dashboard only the Steam ID lines of a player with several profiles use one.
const FIRST_FRAME_FACES = [`400 1em ${SANS_FAMILY}`, `700 1em ${SANS_FAMILY}`];
// The faces come with the page; a page that cannot load them renders without them this soon.
export const FONT_WAIT_LIMIT_MS = 500;

/**
 * Resolves once the page's style sheets are in. The page's script may run before they are: the
 * faces they declare are unknown until then, and a load asked for then finds no face and ends at
 * once, so the first frame would be laid out in system fonts and again when its faces come in.
 */
export function styleSheetsIn(root: ParentNode = document): Promise<void> {
  const pending = [...root.querySelectorAll<HTMLLinkElement>('link[rel="stylesheet"]')].filter((link) => !link.sheet);
  return Promise.all(
    pending.map(
      (link) =>
        new Promise<void>((resolve) => {
          link.addEventListener("load", () => resolve(), { once: true });
          link.addEventListener("error", () => resolve(), { once: true });
        }),
    ),
  ).then(() => {});
}

/** Resolves once the first frame's faces are in, have failed, or the wait limit has passed. */
export function interfaceFontsLoaded(
  fonts: FontFaceSet | undefined = document.fonts,
  sheets: () => Promise<void> = styleSheetsIn,
): Promise<void> {
  if (!fonts) return Promise.resolve();
  const loaded = sheets().then(() => Promise.all(FIRST_FRAME_FACES.map((face) => fonts.load(face)))).then(
    () => {},
    () => {},
  );
  const limit = new Promise<void>((resolve) => setTimeout(resolve, FONT_WAIT_LIMIT_MS));
  return Promise.race([loaded, limit]);
}
