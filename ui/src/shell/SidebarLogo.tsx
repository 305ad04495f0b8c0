const LOGO_38 = "/brand/lumora-app-icon-38.png";
const LOGO_76 = "/brand/lumora-app-icon-76.png";

/**
 * The logo at its box's own pixels (38 px inside the box's border), from copies of the picture made
 * at that size for device pixel ratios 1 and 2: the 1254 px original, 6 MiB once decoded, is never
 * decoded for a 40 px box.
 */
export function SidebarLogo() {
  return (
    <img
      src={LOGO_38}
      srcSet={`${LOGO_38} 1x, ${LOGO_76} 2x`}
      alt=""
      aria-hidden
      draggable={false}
      className="size-full"
    />
  );
}
