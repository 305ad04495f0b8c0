import { create } from "zustand";
import { persist } from "zustand/middleware";
import { mergeStored, readOneOf, versionZeroStorage } from "./persistence";

export type Theme = "dark" | "light";

interface ThemeData {
  theme: Theme;
}

interface ThemeState extends ThemeData {
  setTheme: (theme: Theme) => void;
}

export const useThemeStore = create<ThemeState>()(
  persist(
    (set) => ({
      theme: "dark",
      setTheme: (theme) => set({ theme }),
    }),
    {
      name: "theme-storage",
      storage: versionZeroStorage<ThemeData>(),
      partialize: ({ theme }) => ({ theme }),
      merge: (stored, current) => mergeStored<ThemeData, ThemeState>(stored, current, { theme: readOneOf("dark", "light") }),
    },
  ),
);
