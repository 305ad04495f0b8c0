import { useBindsStore } from "../../../stores/bindsStore";
import { useCrosshairStore } from "../../../stores/crosshairStore";
import { setSectionField, useGameSettingsStore, type GameSettings } from "../../../stores/gameSettingsStore";
import { buildProfileFile, type ImportedProfile, type ProfileFile } from "./profileFile";

/** The profile of what the editing stores hold now. */
export function currentProfile(at: Date): ProfileFile {
  const crosshair = useCrosshairStore.getState().params;
  const binds = useBindsStore.getState().binds;
  return buildProfileFile({ ...useGameSettingsStore.getState(), crosshair, binds }, at);
}

/** Crosshair replaced whole, section fields set one by one, binds merged; answers the key names refused. */
export function applyProfile(profile: ImportedProfile): string[] {
  useCrosshairStore.getState().setParams(profile.crosshair);
  for (const [section, fields] of Object.entries(profile.sections) as [keyof GameSettings, object][]) {
    for (const [field, value] of Object.entries(fields)) setSectionField(section, field, value);
  }
  return useBindsStore.getState().importBinds(profile.binds);
}
