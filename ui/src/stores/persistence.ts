import { createJSONStorage, type PersistStorage, type StorageValue } from "zustand/middleware";

export const STORE_VERSION = 0;

/**
 * Local storage in the {"state": …, "version": 0} form. A stored text of another
 * numeric version reads as absent, so the store keeps its defaults and writes nothing.
 */
export function versionZeroStorage<S>(): PersistStorage<S> | undefined {
  const json = createJSONStorage<S>(() => window.localStorage);
  if (!json) return undefined;
  return {
    setItem: json.setItem,
    removeItem: json.removeItem,
    getItem: (name) => {
      const value = json.getItem(name) as StorageValue<S> | null;
      if (value && typeof value.version === "number" && value.version !== STORE_VERSION) return null;
      return value;
    },
  };
}

export const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** A reader turns a stored value into a field's value, or undefined when it does not fit. */
export type FieldReader<T> = (value: unknown) => T | undefined;
export type FieldReaders<D> = { [K in keyof D]: FieldReader<D[K]> };

/** Stored top-level fields that fit replace the current ones; others keep their value. */
export function mergeStored<D extends object, S extends D>(stored: unknown, current: S, readers: FieldReaders<D>): S {
  if (!isPlainObject(stored)) return current;
  const merged: S = { ...current };
  for (const key of Object.keys(readers) as (keyof D)[]) {
    if (!(key in stored)) continue;
    const value = readers[key](stored[key as string]);
    if (value !== undefined) (merged as D)[key] = value;
  }
  return merged;
}

const sameKind = (template: unknown, value: unknown): boolean => {
  if (typeof template === "number") return typeof value === "number" && Number.isFinite(value);
  if (Array.isArray(template)) return Array.isArray(value);
  if (isPlainObject(template)) return isPlainObject(value);
  return typeof template === typeof value;
};

/**
 * A flat record of numbers, flags and texts read field by field against its defaults:
 * a missing field or one of another kind keeps the default, unknown fields are dropped.
 */
export function conformRecord<T extends object>(defaults: T, value: unknown): T {
  const result = { ...defaults };
  if (!isPlainObject(value)) return result;
  for (const key of Object.keys(defaults) as (keyof T)[]) {
    const stored = value[key as string];
    if (sameKind(defaults[key], stored)) result[key] = stored as T[keyof T];
  }
  return result;
}

export const readRecord =
  <T extends object>(defaults: T): FieldReader<T> =>
  (value) =>
    isPlainObject(value) ? conformRecord(defaults, value) : undefined;

/** A map of texts; entries whose value is not a text are dropped. */
export const readTextMap: FieldReader<Record<string, string>> = (value) => {
  if (!isPlainObject(value)) return undefined;
  return Object.fromEntries(Object.entries(value).filter(([, text]) => typeof text === "string")) as Record<
    string,
    string
  >;
};

export const readFiniteNumber: FieldReader<number> = (value) =>
  typeof value === "number" && Number.isFinite(value) ? value : undefined;

export const readOneOf =
  <T extends string>(...allowed: T[]): FieldReader<T> =>
  (value) =>
    allowed.includes(value as T) ? (value as T) : undefined;
