// Facts of the platform this build runs on.

export const PLATFORM_NAME = "Linux";
/** Joins the folders of paths handed to the back end. */
export const PATH_SEPARATOR = "/";
