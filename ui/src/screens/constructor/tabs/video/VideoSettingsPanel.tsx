import { Gem, Scale, Zap, type LucideIcon } from "lucide-react";
import { ToggleField } from "../../../../fields/ToggleField";
import { DEFAULT_VIDEO, type VideoSettings } from "../../../../stores/gameSettings/sections";
import { useGameSettingsStore } from "../../../../stores/gameSettingsStore";
import { ChoiceButton } from "../ChoiceButton";
import { ChoiceRow, EditorPanel } from "../EditorPanel";
import { PanelSection, ResetButton, resetSection } from "../PanelSection";
import { WholeNumberBox } from "../../../../fields/WholeNumberBox";
import { HardwareRecommendation } from "./HardwareRecommendation";
import { LevelBar } from "./LevelBar";
import {
  DISPLAY_MODES,
  LOW_LATENCY_MODES,
  MSAA_CHOICES,
  presetMatches,
  QUALITY_LEVELS,
  READY_PRESETS,
  REFRESH_RATES,
  RESOLUTION_PRESETS,
  SHADER_LEVELS,
  TEXTURE_FILTERS,
  type ReadyPreset,
} from "./videoChoices";

const PRESET_ICONS: Record<ReadyPreset["id"], LucideIcon> = { competitive: Zap, balanced: Scale, quality: Gem };
const FOUR_LEVELS = QUALITY_LEVELS.slice(0, 4);

/** The whole number typed, or the fallback when the text holds none; not clamped. */
const wholeOr = (fallback: number) => (text: string) => {
  const whole = Math.trunc(Number.parseFloat(text));
  return Number.isFinite(whole) ? whole : fallback;
};
const readWidth = wholeOr(1920);
const readHeight = wholeOr(1080);

type NumericField = { [K in keyof VideoSettings]: VideoSettings[K] extends number ? K : never }[keyof VideoSettings];

export function VideoSettingsPanel() {
  const video = useGameSettingsStore((s) => s.video);
  const setVideo = useGameSettingsStore((s) => s.setVideo);
  const applyPreset = (preset: ReadyPreset) => {
    for (const [field, value] of Object.entries(preset.settings)) setVideo(field as keyof VideoSettings, value);
  };
  const choices = (field: NumericField, entries: readonly (readonly [string, number])[]) =>
    entries.map(([label, value]) => (
      <ChoiceButton key={value} chosen={video[field] === value} onClick={() => setVideo(field, value)}>
        {label}
      </ChoiceButton>
    ));
  const indexed = (labels: readonly string[]) => labels.map((label, value) => [label, value] as const);

  return (
    <EditorPanel>
      <PanelSection title={"Разрешение"}>
        <div className="grid grid-cols-2 gap-1">
          {RESOLUTION_PRESETS.map((preset) => (
            <ChoiceButton
              key={preset.label}
              chosen={presetMatches(preset, video)}
              className="font-mono"
              onClick={() => {
                setVideo("resWidth", preset.resWidth);
                setVideo("resHeight", preset.resHeight);
                setVideo("aspectRatioMode", preset.aspectRatioMode);
              }}
            >
              {preset.label}
            </ChoiceButton>
          ))}
        </div>
        <div className="flex items-center gap-2">
          <WholeNumberBox label="Ширина" value={video.resWidth} min={640} max={7680} step={1} read={readWidth} onChange={(v) => setVideo("resWidth", v)} />
          <span className="text-muted-foreground">{"×"}</span>
          <WholeNumberBox label="Высота" value={video.resHeight} min={480} max={4320} step={1} read={readHeight} onChange={(v) => setVideo("resHeight", v)} />
        </div>
      </PanelSection>

      <PanelSection title={"Режим экрана"}>
        <div className="flex flex-wrap gap-1">{choices("displayMode", indexed(DISPLAY_MODES))}</div>
        <ChoiceRow label={"Частота обновления"}>
          {choices("refreshRate", REFRESH_RATES.map((rate) => [String(rate), rate] as const))}
        </ChoiceRow>
      </PanelSection>

      <PanelSection title={"Пресеты CS2"}>
        <HardwareRecommendation />
        <div className="text-xs text-muted-foreground">{"Готовые пресеты:"}</div>
        <div className="space-y-1">
          {READY_PRESETS.map((preset) => {
            const Icon = PRESET_ICONS[preset.id];
            return (
              <button
                key={preset.id}
                type="button"
                onClick={() => applyPreset(preset)}
                className="flex w-full items-center gap-2 rounded-md border px-2.5 py-1.5 text-left hover:bg-muted"
              >
                <Icon aria-hidden className="size-4 shrink-0 text-primary" />
                <span className="min-w-0">
                  <span className="block text-sm font-medium">{preset.label}</span>
                  <span className="block text-xs text-muted-foreground">{preset.description}</span>
                </span>
              </button>
            );
          })}
        </div>
      </PanelSection>

      <PanelSection title={"Детали"}>
        <LevelBar label={"Шейдеры"} levels={SHADER_LEVELS} value={video.shaderQuality} onChange={(v) => setVideo("shaderQuality", v)} />
        <LevelBar label={"Текстуры"} levels={FOUR_LEVELS} value={video.textureDetail} onChange={(v) => setVideo("textureDetail", v)} />
        <LevelBar label={"Тени"} levels={QUALITY_LEVELS} value={video.shadowQuality} onChange={(v) => setVideo("shadowQuality", v)} />
        <LevelBar label={"Частицы"} levels={FOUR_LEVELS} value={video.particleDetail} onChange={(v) => setVideo("particleDetail", v)} />
        <LevelBar label={"Ambient Occlusion"} levels={QUALITY_LEVELS} value={video.aoDetail} onChange={(v) => setVideo("aoDetail", v)} />
        <ChoiceRow label={"Фильтрация текстур"}>{choices("textureFilterQuality", indexed(TEXTURE_FILTERS))}</ChoiceRow>
        <ChoiceRow label={"MSAA"}>{choices("msaaSamples", MSAA_CHOICES)}</ChoiceRow>
      </PanelSection>

      <PanelSection title={"Производительность"}>
        <ToggleField label={"V-Sync"} description={"Синхронизация кадров (отключить для минимальной задержки)"} checked={video.vsync !== 0} onChange={(on) => setVideo("vsync", on ? 1 : 0)} />
        <ToggleField label={"CMAA (FXAA)"} description={"Сглаживание CMAA2 — легче чем MSAA"} checked={video.cmaaEnable} onChange={(on) => setVideo("cmaaEnable", on)} />
        <ChoiceRow label={"NVIDIA Reflex (r_low_latency)"}>{choices("lowLatency", indexed(LOW_LATENCY_MODES))}</ChoiceRow>
        <ToggleField label={"High DPI"} description={"Режим высокого DPI (для 4K мониторов)"} checked={video.highDpi} onChange={(on) => setVideo("highDpi", on)} />
      </PanelSection>

      <ResetButton onClick={() => resetSection(DEFAULT_VIDEO, setVideo)} />
    </EditorPanel>
  );
}
