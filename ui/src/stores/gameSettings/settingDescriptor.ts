// The form of one game setting's descriptor and the two builders the section tables use.

import type { CatalogueStatus } from "../../autoexec/commandCatalogue";
import type { VideoConfigInput } from "../../bridge/types";
import { alwaysDefault, flagOf, numberOf, type Rule } from "./rawRules";

export type SettingValue = number | boolean;

/** How the generated autoexec writes a setting: as an active line ("mvp") or as a skip comment. */
export type WriteStatus = Exclude<CatalogueStatus, "beta">;

/** The label tables of a pro player's page the importer knows. */
export type ProLabels = "shadowQuality" | "quality" | "textureFiltering" | "lowLatency" | "displayMode" | "aspectRatio" | "msaa" | "hudColor";

/**
 * Where a pro player's page gives the value: its fields, the first that reads wins, and how the text
 * is read (by the setting's kind, a switch written as 1 or 0, or a label table).
 */
export interface ProSource {
  fields: readonly string[];
  as?: "flag" | ProLabels;
}

/** Bounds and step of the setting's control; decimals shown and written; the text shown for 0. */
export interface SettingRange {
  min: number;
  max: number;
  step: number;
  decimals?: number;
  zero?: string;
}

export interface SettingDescriptor<V extends SettingValue = SettingValue> {
  default: V;
  /** The console variable; absent for a value the game does not hold (the mouse's DPI, the pad). */
  cvar?: string;
  /** How the game's files give the value. */
  read: Rule<V>;
  /** The game holds the opposite switch: gameinstructor_enable 0 disables the hints. */
  inverted?: boolean;
  /** Absent: the autoexec never writes it. */
  write?: WriteStatus;
  /** Absent: the pro import leaves it alone. */
  pro?: ProSource;
  /** The field of the video file writer's record it fills; absent: not in the video file. */
  file?: keyof VideoConfigInput;
  /** The video file writer takes it as a signed whole number (others as unsigned ones). */
  signed?: boolean;
  range?: SettingRange;
  /** The label key of its control; the console variable when not given. */
  label?: string;
  /** The text under a switch's label. */
  hint?: string;
}

interface Options<V extends SettingValue> {
  /** The reading of the game's files when it is not the plain number or switch of `cvar`. */
  read?: (cvar: string) => Rule<V>;
  inverted?: boolean;
  write?: WriteStatus;
  /** true: the page field named as the console variable; else the page fields, or fields and reading. */
  pro?: true | string | readonly string[] | { field: string | readonly string[]; as: ProSource["as"] };
  file?: keyof VideoConfigInput;
  signed?: boolean;
  range?: SettingRange;
  label?: string;
  hint?: string;
}

function proSource(cvar: string | undefined, pro: Options<SettingValue>["pro"]): ProSource | undefined {
  if (pro === undefined) return undefined;
  if (pro === true) return { fields: [cvar!] };
  if (typeof pro === "string") return { fields: [pro] };
  if ("field" in pro) return { fields: typeof pro.field === "string" ? [pro.field] : pro.field, as: pro.as };
  return { fields: pro };
}

function describe<V extends SettingValue>(value: V, cvar: string | undefined, plain: (cvar: string) => Rule<V>, options: Options<V>): SettingDescriptor<V> {
  const { read, pro, ...rest } = options;
  return {
    default: value,
    cvar,
    read: cvar === undefined ? alwaysDefault : (read ?? plain)(cvar),
    pro: proSource(cvar, pro),
    ...rest,
  };
}

/** A number setting; read as the number of `cvar`. */
export const num = (value: number, cvar?: string, options: Options<number> = {}) => describe(value, cvar, numberOf, options);

/** A switch; read as the flag of `cvar`. */
export const flag = (value: boolean, cvar?: string, options: Options<boolean> = {}) => describe(value, cvar, flagOf, options);

/** A descriptor of either kind. */
export type AnySetting = SettingDescriptor<number> | SettingDescriptor<boolean>;

export type SectionTable = Readonly<Record<string, AnySetting>>;

/** The stored record of a section: one field per descriptor, of the descriptor's kind. */
export type ValuesOf<T extends SectionTable> = { -readonly [K in keyof T]: T[K] extends SettingDescriptor<infer V> ? V : never };

export function defaultsOf<T extends SectionTable>(table: T): Readonly<ValuesOf<T>> {
  return Object.fromEntries(Object.entries(table).map(([field, setting]) => [field, setting.default])) as ValuesOf<T>;
}

/** The value the game holds for the setting's stored value. */
export const gameValue = (setting: AnySetting, value: SettingValue): SettingValue =>
  setting.inverted ? !value : value;
