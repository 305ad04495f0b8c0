// How a setting's value is read from the game's raw settings (setting name to text).

import { isOffText, isOnText, leadingNumber } from "../configImport/configText";

export type RawSettings = Record<string, string>;
/** The value from the raw settings, or the fallback (the setting's default) where they do not give one. */
export type Rule<T> = (raw: RawSettings, fallback: T) => T;

const has = (raw: RawSettings, name: string) => Object.hasOwn(raw, name);

/** Its number; absent or no number at the start gives the default. */
export const numberOf =
  (name: string): Rule<number> =>
  (raw, fallback) =>
    has(raw, name) ? leadingNumber(raw[name], fallback) : fallback;

/** Absent gives the default; present, true exactly for "1" or "true". */
export const flagOf =
  (name: string): Rule<boolean> =>
  (raw, fallback) =>
    has(raw, name) ? isOnText(raw[name]) : fallback;

/** True unless present and off. */
export const notOff =
  (name: string): Rule<boolean> =>
  (raw) =>
    !(has(raw, name) && isOffText(raw[name]));

/** True only when present and on. */
export const isOn =
  (name: string): Rule<boolean> =>
  (raw) =>
    has(raw, name) && isOnText(raw[name]);

/** True only when present and off. */
export const isOff =
  (name: string): Rule<boolean> =>
  (raw) =>
    has(raw, name) && isOffText(raw[name]);

/** A value the game's files do not hold. */
export const alwaysDefault = <T,>(_raw: RawSettings, fallback: T) => fallback;

/** On when the setting is present, not empty and its number above 0. */
export const positiveNumber =
  (name: string): Rule<boolean> =>
  (raw) => {
    const text = has(raw, name) ? raw[name] : "";
    return text !== "" && leadingNumber(text, 0) > 0;
  };

/** 0 window, 1 fullscreen, 2 borderless; the border switch only counts in fullscreen. */
export const displayModeOf =
  (fullscreen: string, noBorder = "setting.nowindowborder"): Rule<number> =>
  (raw) => {
    if (!(has(raw, fullscreen) && isOnText(raw[fullscreen]))) return 0;
    return has(raw, noBorder) && isOnText(raw[noBorder]) ? 2 : 1;
  };

/** Real files hold the rate as a fraction ("74924" over "1000"): a present positive denominator divides, rounded. */
export const refreshRateOf =
  (numeratorName: string, denominatorName = "setting.refreshrate_denominator"): Rule<number> =>
  (raw, fallback) => {
    const numerator = has(raw, numeratorName) ? leadingNumber(raw[numeratorName], Number.NaN) : Number.NaN;
    if (!Number.isFinite(numerator)) return fallback;
    const denominator = has(raw, denominatorName) ? leadingNumber(raw[denominatorName], Number.NaN) : Number.NaN;
    return denominator > 0 ? Math.round(numerator / denominator) : numerator;
  };
