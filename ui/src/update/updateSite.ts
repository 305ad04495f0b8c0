/** The maker's web site, a build setting (VITE_UPDATE_SITE); no trailing slash. */
export const UPDATE_SITE: string = (import.meta.env.VITE_UPDATE_SITE || "https://quenmar.studio").replace(/\/+$/, "");
export const MANIFEST_ENDPOINT = `${UPDATE_SITE}/api/app-update`;
export const DOWNLOADS_PREFIX = `${UPDATE_SITE}/downloads/`;
