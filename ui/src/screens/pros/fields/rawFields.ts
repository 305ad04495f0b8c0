// Readers of the labelled cells of a pro player's page (`raw_fields`), used by the
// cards' refresh and by the import dialog.

import type { CrosshairParams } from "../../../stores/crosshairStore";

export type RawFields = Readonly<Record<string, string>>;

/** A plain decimal at the start of a text ("Infinity" has none). */
const LEADING_DECIMAL = /^\s*[+-]?(?:\d+\.?\d*|\.\d+)/;
/** An exponent after the digits makes the text no plain decimal ("1e999" is not 1). */
const EXPONENT = /^[eE][+-]?\d/;
const WHOLE_DECIMAL = /^[+-]?(?:\d+\.?\d*|\.\d+)$/;

/** True when the whole text is one plain decimal. */
export const isWholeDecimal = (text: string) => WHOLE_DECIMAL.test(text);

/** The leading decimal of a text, or undefined. */
export function leadingNumber(text: string | undefined): number | undefined {
  if (text === undefined) return undefined;
  const match = LEADING_DECIMAL.exec(text);
  if (!match || EXPONENT.test(text.slice(match[0].length))) return undefined;
  const value = Number(match[0]);
  return Number.isFinite(value) ? value : undefined;
}

/** The decimal number at the start of a field's text, or undefined. */
export function rawNumber(raw: RawFields, field: string): number | undefined {
  return leadingNumber(fieldText(raw, field));
}

const TRUE_WORDS = new Set(["yes", "true", "1", "enabled"]);

/** Undefined for a missing or empty field; else whether it says yes. */
export function rawFlag(raw: RawFields, field: string): boolean | undefined {
  const text = fieldText(raw, field);
  if (text === undefined || text === "") return undefined;
  return TRUE_WORDS.has(text.toLowerCase());
}

/** The field's text when the page has it (own keys only). */
export function fieldText(raw: RawFields, field: string): string | undefined {
  return Object.prototype.hasOwnProperty.call(raw, field) && typeof raw[field] === "string" ? raw[field] : undefined;
}

export function firstFiniteNumber(...values: unknown[]): number | undefined {
  return values.find((v): v is number => typeof v === "number" && Number.isFinite(v));
}

export function firstBoolean(...values: unknown[]): boolean | undefined {
  return values.find((v): v is boolean => typeof v === "boolean");
}

const STYLES: Readonly<Record<string, number>> = {
  default: 0,
  "default static": 1,
  classic: 2,
  "classic dynamic": 3,
  "classic static": 4,
  legacy: 5,
};

const COLORS: Readonly<Record<string, number>> = { red: 0, green: 1, yellow: 2, blue: 3, cyan: 4, custom: 5, orange: 5 };

/** Looks a text up in a table of own keys (so "constructor" is no entry). */
export function lookup<T>(table: Readonly<Record<string, T>>, key: string | undefined): T | undefined {
  return key !== undefined && Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined;
}

function crosshairColor(text: string | undefined): number | undefined {
  const key = text?.trim().toLowerCase();
  if (!key) return undefined;
  if (isWholeDecimal(key) && Number.isFinite(Number(key))) return Number(key);
  return lookup(COLORS, key);
}

const saysYes = (raw: RawFields, field: string) => fieldText(raw, field)?.toLowerCase() === "yes";

/** A whole crosshair from the page's crosshair cells; a missing or unreadable cell gives its default. */
export function crosshairFromRawFields(raw: RawFields): CrosshairParams {
  const number = (field: string, fallback: number) => rawNumber(raw, field) ?? fallback;
  return {
    style: lookup(STYLES, fieldText(raw, "cl_crosshairstyle")?.toLowerCase()) ?? 4,
    size: number("cl_crosshairsize", 2),
    gap: number("cl_crosshairgap", -3),
    thickness: number("cl_crosshairthickness", 1),
    dot: saysYes(raw, "cl_crosshairdot"),
    color: crosshairColor(fieldText(raw, "cl_crosshaircolor")) ?? 1,
    colorR: number("cl_crosshaircolor_r", 255),
    colorG: number("cl_crosshaircolor_g", 140),
    colorB: number("cl_crosshaircolor_b", 0),
    alpha: number("cl_crosshairalpha", 200),
    outline: saysYes(raw, "cl_crosshair_drawoutline"),
    outlineThickness: number("cl_crosshair_outlinethickness", 1),
    tStyle: saysYes(raw, "cl_crosshair_t"),
    useAlpha: saysYes(raw, "cl_crosshairusealpha"),
    fixedCrosshairGap: number("cl_fixedcrosshairgap", 3),
  };
}

const MSAA: Readonly<Record<string, number>> = { none: 0, disabled: 0, "2x msaa": 2, "4x msaa": 4, "8x msaa": 8 };

/** The MSAA sample count of a page label, or undefined. */
export function msaaSamplesFromLabel(text: string | undefined): number | undefined {
  return lookup(MSAA, text?.toLowerCase());
}

type Words = ReadonlyArray<readonly [string, string]>;

const SHADOW_WORDS: Words = [
  ["very low", "Very Low"],
  ["low", "Low"],
  ["medium", "Medium"],
  ["high", "High"],
];
const TEXTURE_WORDS: Words = [
  ["medium", "Medium"],
  ["high", "High"],
  ["low", "Low"],
];

function labelFromText(words: Words, text: string | undefined, fallback: string): string {
  const key = text?.trim().toLowerCase();
  if (!key) return fallback;
  return words.find(([word]) => key.includes(word))?.[1] ?? fallback;
}

export const shadowLabelFromText = (text: string | undefined, fallback: string) => labelFromText(SHADOW_WORDS, text, fallback);
export const textureLabelFromText = (text: string | undefined, fallback: string) =>
  labelFromText(TEXTURE_WORDS, text, fallback);

/** Width and height of a text such as "1280x960" or "1280 X 960"; the sign × does not count. */
export function parseResolutionText(text: string | undefined): { width: number; height: number } | undefined {
  const match = text === undefined ? null : /(\d{3,5}) *[xX] *(\d{3,5})/.exec(text);
  return match ? { width: Number(match[1]), height: Number(match[2]) } : undefined;
}
