export const APP_VERSION = "0.0.13";

const VERSION_FORM = /^v?(\d+)\.(\d+)\.(\d+)$/;

/** True when the candidate's major.minor.patch is above the current one; other forms never are. */
export function isNewerVersion(candidate: string, current: string = APP_VERSION): boolean {
  const a = VERSION_FORM.exec(candidate);
  const b = VERSION_FORM.exec(current);
  if (!a || !b) return false;
  for (let part = 1; part <= 3; part++) {
    const difference = Number(a[part]) - Number(b[part]);
    if (difference !== 0) return difference > 0;
  }
  return false;
}
