import { create } from "zustand";
import { persist } from "zustand/middleware";
import {
  conformRecord,
  isPlainObject,
  mergeStored,
  readFiniteNumber,
  readRecord,
  versionZeroStorage,
  type FieldReader,
} from "./persistence";

/** The game's crosshair settings as numbers and flags. */
export interface CrosshairParams {
  style: number;
  dot: boolean;
  gap: number;
  size: number;
  alpha: number;
  thickness: number;
  color: number;
  colorR: number;
  colorG: number;
  colorB: number;
  outline: boolean;
  outlineThickness: number;
  tStyle: boolean;
  useAlpha: boolean;
  fixedCrosshairGap: number;
}

export const DEFAULT_CROSSHAIR_PARAMS: Readonly<CrosshairParams> = {
  style: 4,
  dot: false,
  gap: 0,
  size: 2,
  alpha: 200,
  thickness: 1,
  color: 1,
  colorR: 255,
  colorG: 140,
  colorB: 0,
  outline: false,
  outlineThickness: 1,
  tStyle: false,
  useAlpha: true,
  fixedCrosshairGap: 3,
};

export interface FavoriteProfile {
  id: string;
  name: string;
  params: CrosshairParams;
  createdAt: string;
}

export const MAX_FAVORITES = 20;

interface CrosshairData {
  params: CrosshairParams;
  background: number;
  favoriteProfiles: FavoriteProfile[];
}

interface CrosshairState extends CrosshairData {
  setParam: <K extends keyof CrosshairParams>(name: K, value: CrosshairParams[K]) => void;
  setParams: (params: CrosshairParams) => void;
  setBackground: (index: number) => void;
  saveFavoriteProfile: (name: string) => void;
  removeFavoriteProfile: (id: string) => void;
  reset: () => void;
}

const readFavorite = (value: unknown): FavoriteProfile | undefined => {
  if (!isPlainObject(value)) return undefined;
  const { id, name, createdAt, params } = value;
  if (typeof id !== "string" || typeof name !== "string" || typeof createdAt !== "string") return undefined;
  return { id, name, createdAt, params: conformRecord(DEFAULT_CROSSHAIR_PARAMS, params) };
};

const readFavorites: FieldReader<FavoriteProfile[]> = (value) =>
  Array.isArray(value)
    ? value
        .map(readFavorite)
        .filter((favorite): favorite is FavoriteProfile => favorite !== undefined)
        .slice(0, MAX_FAVORITES)
    : undefined;

export const useCrosshairStore = create<CrosshairState>()(
  persist(
    (set, get) => ({
      params: { ...DEFAULT_CROSSHAIR_PARAMS },
      background: 0,
      favoriteProfiles: [],
      setParam: (name, value) => set({ params: { ...get().params, [name]: value } }),
      setParams: (params) => set({ params: { ...params } }),
      setBackground: (background) => set({ background }),
      saveFavoriteProfile: (name) => {
        const { params, favoriteProfiles } = get();
        const now = new Date();
        const favorite: FavoriteProfile = {
          id: `custom-${now.getTime()}`,
          name: name.trim() || `Прицел ${favoriteProfiles.length + 1}`,
          params: { ...params },
          createdAt: now.toISOString(),
        };
        set({ favoriteProfiles: [favorite, ...favoriteProfiles].slice(0, MAX_FAVORITES) });
      },
      removeFavoriteProfile: (id) => set({ favoriteProfiles: get().favoriteProfiles.filter((f) => f.id !== id) }),
      reset: () => set({ params: { ...DEFAULT_CROSSHAIR_PARAMS } }),
    }),
    {
      name: "crosshair-storage",
      storage: versionZeroStorage<CrosshairData>(),
      partialize: ({ params, background, favoriteProfiles }) => ({ params, background, favoriteProfiles }),
      merge: (stored, current) =>
        mergeStored<CrosshairData, CrosshairState>(stored, current, {
          params: readRecord(DEFAULT_CROSSHAIR_PARAMS),
          background: readFiniteNumber,
          favoriteProfiles: readFavorites,
        }),
    },
  ),
);
