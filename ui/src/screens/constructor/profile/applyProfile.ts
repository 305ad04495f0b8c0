import { useBindsStore } from "../../../stores/bindsStore";
import { useCrosshairStore } from "../../../stores/crosshairStore";
import { useGameSettingsStore } from "../../../stores/gameSettingsStore";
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
  const settings = useGameSettingsStore.getState();
  const setters = {
    viewmodel: settings.setViewmodel,
    hud: settings.setHud,
    mouse: settings.setMouse,
    sound: settings.setSound,
    video: settings.setVideo,
    game: settings.setGame,
  };
  for (const [section, fields] of Object.entries(profile.sections) as [keyof typeof setters, object][]) {
    const set = setters[section] as (field: string, value: unknown) => void;
    for (const [field, value] of Object.entries(fields)) set(field, value);
  }
  return useBindsStore.getState().importBinds(profile.binds);
}
