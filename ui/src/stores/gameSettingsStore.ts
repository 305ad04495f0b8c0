import { create } from "zustand";
import { persist } from "zustand/middleware";
import { mergeStored, readRecord, versionZeroStorage } from "./persistence";
import {
  DEFAULT_GAMEPLAY,
  DEFAULT_HUD,
  DEFAULT_MOUSE,
  DEFAULT_SOUND,
  DEFAULT_VIDEO,
  DEFAULT_VIEWMODEL,
} from "./gameSettings/sections";
import { settingsFromRaw, type GameSettings, type RawSettings } from "./gameSettings/settingsFromRaw";

export type { GameSettings } from "./gameSettings/settingsFromRaw";

type FieldSetter<S> = <K extends keyof S>(field: K, value: S[K]) => void;

interface GameSettingsState extends GameSettings {
  setViewmodel: FieldSetter<GameSettings["viewmodel"]>;
  setHud: FieldSetter<GameSettings["hud"]>;
  setMouse: FieldSetter<GameSettings["mouse"]>;
  setSound: FieldSetter<GameSettings["sound"]>;
  setVideo: FieldSetter<GameSettings["video"]>;
  setGame: FieldSetter<GameSettings["game"]>;
  importFromRaw: (raw: RawSettings) => void;
}

export const DEFAULT_GAME_SETTINGS: Readonly<GameSettings> = {
  viewmodel: DEFAULT_VIEWMODEL,
  hud: DEFAULT_HUD,
  mouse: DEFAULT_MOUSE,
  sound: DEFAULT_SOUND,
  video: DEFAULT_VIDEO,
  game: DEFAULT_GAMEPLAY,
};

const sectionReaders = {
  viewmodel: readRecord(DEFAULT_VIEWMODEL),
  hud: readRecord(DEFAULT_HUD),
  mouse: readRecord(DEFAULT_MOUSE),
  sound: readRecord(DEFAULT_SOUND),
  video: readRecord(DEFAULT_VIDEO),
  game: readRecord(DEFAULT_GAMEPLAY),
};

export const useGameSettingsStore = create<GameSettingsState>()(
  persist(
    (set, get) => {
      const setterOf =
        <K extends keyof GameSettings>(section: K): FieldSetter<GameSettings[K]> =>
        (field, value) =>
          set({ [section]: { ...get()[section], [field]: value } } as unknown as Pick<GameSettings, K>);
      return {
        viewmodel: { ...DEFAULT_VIEWMODEL },
        hud: { ...DEFAULT_HUD },
        mouse: { ...DEFAULT_MOUSE },
        sound: { ...DEFAULT_SOUND },
        video: { ...DEFAULT_VIDEO },
        game: { ...DEFAULT_GAMEPLAY },
        setViewmodel: setterOf("viewmodel"),
        setHud: setterOf("hud"),
        setMouse: setterOf("mouse"),
        setSound: setterOf("sound"),
        setVideo: setterOf("video"),
        setGame: setterOf("game"),
        importFromRaw: (raw) => set(settingsFromRaw(raw)),
      };
    },
    {
      name: "game-settings-storage-v3",
      storage: versionZeroStorage<GameSettings>(),
      partialize: ({ viewmodel, hud, mouse, sound, video, game }) => ({ viewmodel, hud, mouse, sound, video, game }),
      // Each section is its defaults overlaid field by field with what was stored.
      merge: (stored, current) => mergeStored<GameSettings, GameSettingsState>(stored, current, sectionReaders),
    },
  ),
);

/** Sets one field of a named section through that section's own setter. */
export function setSectionField(section: keyof GameSettings, field: string, value: unknown): void {
  const state = useGameSettingsStore.getState();
  const setters = {
    viewmodel: state.setViewmodel,
    hud: state.setHud,
    mouse: state.setMouse,
    sound: state.setSound,
    video: state.setVideo,
    game: state.setGame,
  } as Record<keyof GameSettings, (field: string, value: unknown) => void>;
  setters[section](field, value);
}
