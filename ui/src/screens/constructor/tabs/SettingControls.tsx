// The controls of game settings drawn from their descriptors: a slider for a number with a
// range, a switch for a switch. Label, bounds, step, rounding and the switch's text all come
// from the setting's descriptor; the value is read from and written to its section's store.

import { DecimalSliderField, NumberSliderField } from "../../../fields/NumberSliderField";
import { roundTo } from "../../../fields/numberCommit";
import { ToggleField } from "../../../fields/ToggleField";
import { SETTING_TABLES, type SectionId } from "../../../stores/gameSettings/sections";
import type { AnySetting, SettingDescriptor } from "../../../stores/gameSettings/settingDescriptor";
import type { GameSettings } from "../../../stores/gameSettings/settingsFromRaw";
import { setSectionField, useGameSettingsStore } from "../../../stores/gameSettingsStore";

type FieldOf<S extends SectionId, V> = { [K in keyof GameSettings[S]]: GameSettings[S][K] extends V ? K : never }[keyof GameSettings[S]] & string;
export type NumberField<S extends SectionId> = FieldOf<S, number>;
export type SwitchField<S extends SectionId> = FieldOf<S, boolean>;

const descriptor = (section: SectionId, field: string): AnySetting => (SETTING_TABLES[section] as Record<string, AnySetting>)[field];
const labelOf = (setting: AnySetting) => setting.label ?? setting.cvar ?? "";

function useValue<V>(section: SectionId, field: string): V {
  return useGameSettingsStore((s) => (s[section] as Record<string, unknown>)[field] as V);
}

/** A number setting's slider; whole-number settings may show a text of their own for 0 (fps_max 0 as "∞"). */
export function SettingSlider<S extends SectionId>({ section, field }: { section: S; field: NumberField<S> }) {
  const setting = descriptor(section, field) as SettingDescriptor<number>;
  const value = useValue<number>(section, field);
  const { min, max, step, decimals = 0, zero } = setting.range!;
  const write = (next: number) => setSectionField(section, field, next);
  if (decimals > 0) {
    return <DecimalSliderField label={labelOf(setting)} value={value} min={min} max={max} step={step} decimals={decimals} onChange={write} />;
  }
  return (
    <NumberSliderField
      label={labelOf(setting)}
      value={value}
      min={min}
      max={max}
      step={step}
      display={zero !== undefined && value === 0 ? zero : undefined}
      onChange={(next) => write(roundTo(next, 0))}
    />
  );
}

export function SettingSwitch<S extends SectionId>({ section, field }: { section: S; field: SwitchField<S> }) {
  const setting = descriptor(section, field);
  const checked = useValue<boolean>(section, field);
  return <ToggleField label={labelOf(setting)} description={setting.hint} checked={checked} onChange={(on) => setSectionField(section, field, on)} />;
}

/** Each field's control, in the order given. */
export function SettingControls<S extends SectionId>({ section, fields }: { section: S; fields: readonly (NumberField<S> | SwitchField<S>)[] }) {
  return fields.map((field) =>
    typeof descriptor(section, field).default === "boolean" ? (
      <SettingSwitch key={field} section={section} field={field as SwitchField<S>} />
    ) : (
      <SettingSlider key={field} section={section} field={field as NumberField<S>} />
    ),
  );
}
