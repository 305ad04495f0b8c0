// The store changes an advice card's fix makes, and how they reach the stores.

import { useCrosshairStore, type CrosshairParams } from "../../../stores/crosshairStore";
import { setSectionField, type GameSettings } from "../../../stores/gameSettingsStore";

export type AdviceSection = Exclude<keyof GameSettings, "viewmodel">;

type FieldChange<S extends AdviceSection> = {
  [F in keyof GameSettings[S]]: { kind: "field"; section: S; field: F; value: GameSettings[S][F] };
}[keyof GameSettings[S]];

export type AdviceChange = { kind: "crosshair"; params: CrosshairParams } | { [S in AdviceSection]: FieldChange<S> }[AdviceSection];

export const crosshairChange = (params: CrosshairParams): AdviceChange => ({ kind: "crosshair", params });

/** One change per field, in the order the fields are listed. */
export function fieldChanges<S extends AdviceSection>(section: S, values: Partial<GameSettings[S]>): AdviceChange[] {
  return Object.entries(values).map(([field, value]) => ({ kind: "field", section, field, value }) as AdviceChange);
}

/** The current crosshair made compact and cyan; its T style, custom colour and fixed gap stay. */
export const compactCyanCrosshair = (params: CrosshairParams): CrosshairParams => ({
  ...params,
  style: 4,
  color: 4,
  size: 2,
  gap: -2,
  thickness: 0.5,
  dot: false,
  outline: true,
  outlineThickness: 0.5,
  alpha: 255,
  useAlpha: true,
});

/** Makes the changes in order through the stores' own actions. */
export function applyAdviceChanges(changes: readonly AdviceChange[]): void {
  for (const change of changes) {
    if (change.kind === "crosshair") useCrosshairStore.getState().setParams(change.params);
    else setSectionField(change.section, change.field as string, change.value);
  }
}
