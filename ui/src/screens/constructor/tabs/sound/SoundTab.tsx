import { listingLines } from "../../../../autoexec/autoexecLayout";
import { DEFAULT_SOUND, SOUND_TABLE, type SoundSettings } from "../../../../stores/gameSettings/sections";
import { useGameSettingsStore } from "../../../../stores/gameSettingsStore";
import { ConfigListing } from "../ConfigListing";
import { PanelSection, ResetButton, resetSection } from "../PanelSection";
import { SettingControls } from "../SettingControls";

type Volume = Extract<keyof SoundSettings, `${string}Volume`>;

/** The music and notification volumes, in the section's order. */
const VOLUMES = (Object.keys(SOUND_TABLE) as (keyof SoundSettings)[]).filter((field): field is Volume => field.endsWith("Volume"));

export function SoundTab() {
  const sound = useGameSettingsStore((s) => s.sound);
  const setSound = useGameSettingsStore((s) => s.setSound);
  const reset = () => resetSection(DEFAULT_SOUND, setSound);
  return (
    <div className="flex h-full min-h-0 gap-4">
      <aside className="w-72 shrink-0 space-y-5 overflow-auto rounded-lg border bg-card/60 p-4">
        <PanelSection title="Игровая музыка">
          <SettingControls section="sound" fields={VOLUMES} />
        </PanelSection>
        <PanelSection title="Производительность">
          <SettingControls section="sound" fields={["mixAhead", "muteLoseFocus"]} />
        </PanelSection>
        <ResetButton onClick={reset} />
      </aside>
      <div className="min-w-0 flex-1 space-y-3 overflow-auto">
        <h2 className="text-lg font-semibold">Про-игроки обычно отключают музыку полностью</h2>
        <p className="text-sm text-muted-foreground">
          {"Большинство про-игроков выставляют все значения музыки в "}
          <code className="font-mono text-primary">0</code>
          {" — это убирает MVP-гимн, музыку меню и звуки раунда."}
        </p>
        <p className="text-sm text-muted-foreground">
          <code className="font-mono text-primary">snd_mixahead</code>
          {" сейчас хранится как настройка профиля: CS2 блокирует запись этой cvar через `exec`."}
        </p>
        <ConfigListing label="Звук" lines={listingLines("sound", sound)} />
      </div>
    </div>
  );
}
