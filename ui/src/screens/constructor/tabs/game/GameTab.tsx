import { listingLines } from "../../../../autoexec/autoexecLayout";
import { KEYBOARD_SCROLL } from "../../../../keyboard/keyboardScroll";
import { DEFAULT_GAMEPLAY } from "../../../../stores/gameSettings/sections";
import { useGameSettingsStore } from "../../../../stores/gameSettingsStore";
import { ChoiceButton } from "../ChoiceButton";
import { ConfigListing } from "../ConfigListing";
import { ChoiceRow, EditorPanel } from "../EditorPanel";
import { PanelSection, ResetButton, resetSection } from "../PanelSection";
import { SettingControls, SettingSlider, SettingSwitch, type NumberField } from "../SettingControls";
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


/** Frame-rate limits, network and gameplay switches; they reach the game through the autoexec. */
export function GameTab() {
  const game = useGameSettingsStore((s) => s.game);
  const setGame = useGameSettingsStore((s) => s.setGame);
  const choices = (field: NumberField<"game">, entries: readonly (readonly [string, number])[]) =>
    entries.map(([label, value]) => (
      <ChoiceButton key={value} chosen={game[field] === value} onClick={() => setGame(field, value)} className="font-mono">
        {label}
      </ChoiceButton>
    ));
  const indexed = (labels: readonly string[]) => labels.map((label, value) => [label, value] as const);

  return (
    <div className="flex h-full min-h-0 gap-4">
      <EditorPanel>
        <PanelSection title={"Лимит FPS"}>
          <div className="flex flex-wrap gap-1">{choices("fpsMax", FPS_LIMITS.map((fps) => [fpsText(fps), fps] as const))}</div>
          <SettingControls section="game" fields={["fpsMax", "fpsMaxMenu"]} />
        </PanelSection>
        <PanelSection title={"Сеть"}>
          <div className="flex flex-wrap gap-1">{choices("rate", NETWORK_RATES.map((rate) => [rateCaption(rate), rate] as const))}</div>
          <SettingSlider section="game" field="rate" />
          <div className="flex flex-wrap gap-1">{choices("interpRatio", INTERP_RATIOS.map((ratio) => [interpCaption(ratio), ratio] as const))}</div>
        </PanelSection>
        <PanelSection title={"Геймплей"}>
          <SettingControls section="game" fields={["autoWeaponSwitch", "disableFreezecam", "disableHints", "teammateColorsShow", "deathNoticesShowNumbers"]} />
          <ChoiceRow label={"cl_teamid_overhead_mode"}>{choices("teamIdOverheadMode", indexed(TEAM_ID_OVERHEAD_MODES))}</ChoiceRow>
          <ChoiceRow label={"cl_show_observer_crosshair"}>{choices("showObserverCrosshair", indexed(OBSERVER_CROSSHAIR_MODES))}</ChoiceRow>
          <SettingControls section="game" fields={["sniperDelayUnscope", "sanitizePlayerNames"]} />
        </PanelSection>
        <PanelSection title={"Графика"}>
          <SettingSwitch section="game" field="drawTracersFirstperson" />
          <div className="flex flex-wrap gap-1">{choices("playerVisibilityMode", indexed(PLAYER_VISIBILITY_MODES))}</div>
        </PanelSection>
        <ResetButton onClick={() => resetSection(DEFAULT_GAMEPLAY, setGame)} />
      </EditorPanel>
      <div className="min-w-0 flex-1 space-y-2 overflow-auto">
        <h2 className="text-lg font-semibold">{"Генерируемый конфиг"}</h2>
        <div {...KEYBOARD_SCROLL} className="h-[340px] overflow-auto rounded-md">
          <ConfigListing label={"Генерируемый конфиг"} lines={listingLines("game", game)} />
        </div>
      </div>
    </div>
  );
}
