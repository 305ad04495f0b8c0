// Facts of the platform this build runs on.

export const PLATFORM_NAME = "Linux";
/** Joins the folders of paths handed to the back end. */
export const PATH_SEPARATOR = "/";
/**
 * The optimizer's tweaks change Windows settings; this build keeps them in its
 * emulated registry only, so applying one changes nothing on this system.
 */
export const TWEAKS_ONLY_EMULATED = true;
