// The configuration read from a real player's game files (the back end's answer for the
// shared fixture profile), and the editing state it gives.

import { readFileSync } from "node:fs";
import type { CurrentConfig } from "../../bridge/types";
import { crosshairParamsFromConfig } from "../configImport/crosshairParamsFromConfig";
import type { CrosshairParams } from "../crosshairStore";
import { settingsFromRaw, type GameSettings } from "../gameSettings/settingsFromRaw";

export const REAL_PROFILE: CurrentConfig = JSON.parse(
  readFileSync(new URL("../../../../tests/fixtures/cs2-profile/answer.json", import.meta.url), "utf8"),
);

export interface EditingState extends GameSettings {
  crosshair: CrosshairParams;
}

/** What importing the real profile puts into the crosshair and game settings stores. */
export const realProfileState = (): EditingState => ({ ...settingsFromRaw(REAL_PROFILE.raw), crosshair: crosshairParamsFromConfig(REAL_PROFILE) });
