import { NumberSliderField } from "../../../../fields/NumberSliderField";
import { ToggleField } from "../../../../fields/ToggleField";
import { DEFAULT_GAMEPLAY, type GameplaySettings } from "../../../../stores/gameSettings/sections";
import { useGameSettingsStore } from "../../../../stores/gameSettingsStore";
import { ChoiceButton } from "../ChoiceButton";
import { ConfigListing } from "../ConfigListing";
import { gameListing } from "../configListings";
import { ChoiceRow, EditorPanel } from "../EditorPanel";
import { PanelSection, ResetButton, resetSection } from "../PanelSection";
import {
  FPS_LIMITS,
  fpsText,
  INTERP_RATIOS,
  interpCaption,
  NETWORK_RATES,
  OBSERVER_CROSSHAIR_MODES,
  PLAYER_VISIBILITY_MODES,
  rateCaption,
  TEAM_ID_OVERHEAD_MODES,
} from "./gameChoices";

type NumericField = { [K in keyof GameplaySettings]: GameplaySettings[K] extends number ? K : never }[keyof GameplaySettings];
type SwitchField = { [K in keyof GameplaySettings]: GameplaySettings[K] extends boolean ? K : never }[keyof GameplaySettings];

/** The gameplay switches labelled with their commands, in panel order. */
const GAMEPLAY_SWITCHES: readonly (readonly [string, string, SwitchField])[] = [
  ["cl_autowepswitch", "Автоподбор оружия сразу переключает на поднятое", "autoWeaponSwitch"],
  ["cl_disablefreezecam", "Отключить freeze cam после смерти", "disableFreezecam"],
  ["gameinstructor_enable 0", "Отключить подсказки в игре", "disableHints"],
  ["cl_teammate_colors_show", "Цвета тиммейтов на радаре", "teammateColorsShow"],
  ["cl_deathnotices_show_numbers", "Показывать номера игроков в киллфиде", "deathNoticesShowNumbers"],
];
const LATE_SWITCHES: readonly (readonly [string, string, SwitchField])[] = [
  ["cl_sniper_delay_unscope", "Задержка разжатия снайперки", "sniperDelayUnscope"],
  ["cl_sanitize_player_names", "Цензурировать ники игроков", "sanitizePlayerNames"],
];

/** Frame-rate limits, network and gameplay switches; they reach the game through the autoexec. */
export function GameTab() {
  const game = useGameSettingsStore((s) => s.game);
  const setGame = useGameSettingsStore((s) => s.setGame);
  const choices = (field: NumericField, entries: readonly (readonly [string, number])[]) =>
    entries.map(([label, value]) => (
      <ChoiceButton key={value} chosen={game[field] === value} onClick={() => setGame(field, value)} className="font-mono">
        {label}
      </ChoiceButton>
    ));
  const indexed = (labels: readonly string[]) => labels.map((label, value) => [label, value] as const);
  const wholeSlider = (label: string, field: NumericField, min: number, max: number, shown?: (value: number) => string) => (
    <NumberSliderField
      label={label}
      value={game[field]}
      min={min}
      max={max}
      step={1}
      display={shown?.(game[field])}
      onChange={(value) => setGame(field, Math.round(value))}
    />
  );
  const switches = (list: typeof GAMEPLAY_SWITCHES) =>
    list.map(([command, description, field]) => (
      <ToggleField key={field} label={command} description={description} checked={game[field]} onChange={(on) => setGame(field, on)} />
    ));

  return (
    <div className="flex h-full min-h-0 gap-4">
      <EditorPanel>
        <PanelSection title={"Лимит FPS"}>
          <div className="flex flex-wrap gap-1">{choices("fpsMax", FPS_LIMITS.map((fps) => [fpsText(fps), fps] as const))}</div>
          {wholeSlider("fps_max", "fpsMax", 0, 999, fpsText)}
          {wholeSlider("fps_max_menu", "fpsMaxMenu", 0, 240, fpsText)}
        </PanelSection>
        <PanelSection title={"Сеть"}>
          <div className="flex flex-wrap gap-1">{choices("rate", NETWORK_RATES.map((rate) => [rateCaption(rate), rate] as const))}</div>
          {wholeSlider("rate", "rate", 196608, 786432)}
          <div className="flex flex-wrap gap-1">{choices("interpRatio", INTERP_RATIOS.map((ratio) => [interpCaption(ratio), ratio] as const))}</div>
        </PanelSection>
        <PanelSection title={"Геймплей"}>
          {switches(GAMEPLAY_SWITCHES)}
          <ChoiceRow label={"cl_teamid_overhead_mode"}>{choices("teamIdOverheadMode", indexed(TEAM_ID_OVERHEAD_MODES))}</ChoiceRow>
          <ChoiceRow label={"cl_show_observer_crosshair"}>{choices("showObserverCrosshair", indexed(OBSERVER_CROSSHAIR_MODES))}</ChoiceRow>
          {switches(LATE_SWITCHES)}
        </PanelSection>
        <PanelSection title={"Графика"}>
          <ToggleField
            label={"r_drawtracers_firstperson"}
            description={"Показывать трассеры от выстрелов"}
            checked={game.drawTracersFirstperson}
            onChange={(on) => setGame("drawTracersFirstperson", on)}
          />
          <div className="flex flex-wrap gap-1">{choices("playerVisibilityMode", indexed(PLAYER_VISIBILITY_MODES))}</div>
        </PanelSection>
        <ResetButton onClick={() => resetSection(DEFAULT_GAMEPLAY, setGame)} />
      </EditorPanel>
      <div className="min-w-0 flex-1 space-y-2 overflow-auto">
        <h2 className="text-lg font-semibold">{"Генерируемый конфиг"}</h2>
        <div className="h-[340px] overflow-auto rounded-md">
          <ConfigListing label={"Генерируемый конфиг"} lines={gameListing(game)} />
        </div>
      </div>
    </div>
  );
}
