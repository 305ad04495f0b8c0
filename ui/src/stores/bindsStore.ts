import { create } from "zustand";
import { persist } from "zustand/middleware";
import { isPlainKeyName, splitPlainKeys } from "./bindKeyName";
import { mergeStored, readTextMap, versionZeroStorage, type FieldReader } from "./persistence";

export type Binds = Record<string, string>;

export const DEFAULT_BINDS: Readonly<Binds> = {
  W: "+forward",
  S: "+back",
  A: "+left",
  D: "+right",
  SPACE: "+jump",
  CTRL: "+duck",
  SHIFT: "+speed",
  MOUSE1: "+attack",
  MOUSE2: "+attack2",
  R: "+reload",
  E: "+use",
  G: "drop",
  B: "buymenu",
  M: "teammenu",
  TAB: "+showscores",
  ESCAPE: "cancelselect",
};

interface BindsData {
  binds: Binds;
}

// Keys that are not plain key names are refused: setBinding answers false, the map
// operations leave them out and answer them.
interface BindsState extends BindsData {
  setBinding: (key: string, command: string) => boolean;
  removeBinding: (key: string) => void;
  importBinds: (binds: Binds) => string[];
  replaceBinds: (binds: Binds) => string[];
  reset: () => void;
  getConflicts: () => Record<string, string[]>;
}

const upperCased = (binds: Binds): Binds =>
  Object.fromEntries(Object.entries(binds).map(([key, command]) => [key.toUpperCase(), command]));

/** Commands bound to two or more keys, each with its keys in the order of the binds map. */
export function findConflicts(binds: Binds): Record<string, string[]> {
  const keysByCommand = new Map<string, string[]>();
  for (const [key, command] of Object.entries(binds)) {
    const keys = keysByCommand.get(command);
    if (keys) keys.push(key);
    else keysByCommand.set(command, [key]);
  }
  return Object.fromEntries([...keysByCommand].filter(([, keys]) => keys.length > 1));
}

/** Stored binds with the entries whose key names are not plain left out. */
const readPlainBinds: FieldReader<Binds> = (value) => {
  const binds = readTextMap(value);
  return binds && splitPlainKeys(binds).accepted;
};

export const useBindsStore = create<BindsState>()(
  persist(
    (set, get) => ({
      binds: { ...DEFAULT_BINDS },
      setBinding: (key, command) => {
        if (!isPlainKeyName(key)) return false;
        set({ binds: { ...get().binds, [key.toUpperCase()]: command } });
        return true;
      },
      removeBinding: (key) => {
        const binds = { ...get().binds };
        delete binds[key.toUpperCase()];
        set({ binds });
      },
      importBinds: (binds) => {
        const { accepted, refused } = splitPlainKeys(binds);
        set({ binds: { ...get().binds, ...upperCased(accepted) } });
        return refused;
      },
      replaceBinds: (binds) => {
        const { accepted, refused } = splitPlainKeys(binds);
        set({ binds: upperCased(accepted) });
        return refused;
      },
      reset: () => set({ binds: { ...DEFAULT_BINDS } }),
      getConflicts: () => findConflicts(get().binds),
    }),
    {
      name: "binds-storage",
      storage: versionZeroStorage<BindsData>(),
      partialize: ({ binds }) => ({ binds }),
      merge: (stored, current) => mergeStored<BindsData, BindsState>(stored, current, { binds: readPlainBinds }),
    },
  ),
);
