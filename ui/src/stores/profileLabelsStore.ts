import { create } from "zustand";
import { persist } from "zustand/middleware";
import { mergeStored, readTextMap, versionZeroStorage } from "./persistence";

export const MAX_LABEL_LENGTH = 48;

interface ProfileLabelsData {
  labels: Record<string, string>;
}

interface ProfileLabelsState extends ProfileLabelsData {
  setLabel: (steamId: string, text: string) => void;
}

export const useProfileLabelsStore = create<ProfileLabelsState>()(
  persist(
    (set, get) => ({
      labels: {},
      setLabel: (steamId, text) => {
        // Cut by characters, not UTF-16 units, so a label never ends in half a character.
        const label = Array.from(text.trim()).slice(0, MAX_LABEL_LENGTH).join("");
        const labels = { ...get().labels };
        if (label) labels[steamId] = label;
        else delete labels[steamId];
        set({ labels });
      },
    }),
    {
      name: "steam-profile-labels-storage",
      storage: versionZeroStorage<ProfileLabelsData>(),
      partialize: ({ labels }) => ({ labels }),
      merge: (stored, current) =>
        mergeStored<ProfileLabelsData, ProfileLabelsState>(stored, current, { labels: readTextMap }),
    },
  ),
);
