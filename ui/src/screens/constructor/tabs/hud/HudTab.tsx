import { ToggleField } from "../../../../fields/ToggleField";
import { STAGE_VIEWMODEL_PICTURE } from "../../../../preview/artwork";
import { HUD_COLORS } from "../../../../preview/colors";
import { StageFrame } from "../../../../preview/stage/StageFrame";
import { StagePreview } from "../../../../preview/stage/StagePreview";
import { STAGE_SCENES } from "../../../../preview/stage/stageTables";
import { useCrosshairStore } from "../../../../stores/crosshairStore";
import { useGameSettingsStore } from "../../../../stores/gameSettingsStore";
import { listingLines } from "../../../../autoexec/autoexecLayout";
import { PanelSection } from "../PanelSection";
import { SettingControls, SettingSlider } from "../SettingControls";

const STAGE_LINES = 8;

/** HUD size, colour, elements and radar beside a stage with the in-game HUD look. */
export function HudTab() {
  const hud = useGameSettingsStore((s) => s.hud);
  const viewmodel = useGameSettingsStore((s) => s.viewmodel);
  const setHud = useGameSettingsStore((s) => s.setHud);
  const params = useCrosshairStore((s) => s.params);
  const background = useCrosshairStore((s) => s.background);
  const colorLabel = HUD_COLORS.find((entry) => entry.value === hud.color)?.label ?? "Team Color";
  const stageLines = [...listingLines("hud", hud).slice(0, STAGE_LINES), "..."];

  return (
    <div className="flex h-full min-h-[260px] gap-3">
      <aside className="w-72 shrink-0 space-y-5 overflow-auto rounded-lg border bg-card/60 p-4">
        <PanelSection title="Размер HUD">
          <SettingSlider section="hud" field="scale" />
        </PanelSection>
        <PanelSection title={"Цвет HUD — cl_hud_color " + hud.color}>
          <div className="flex flex-wrap gap-1.5">
            {HUD_COLORS.map((entry) => (
              <button
                key={entry.value}
                type="button"
                title={`${entry.value}: ${entry.label}`}
                aria-label={`${entry.value}: ${entry.label}`}
                aria-pressed={hud.color === entry.value}
                onClick={() => setHud("color", entry.value)}
                className={`size-6 rounded-md ${hud.color === entry.value ? "scale-110 ring-2 ring-white" : "ring-1 ring-white/20"}`}
                style={{ background: entry.swatch }}
              />
            ))}
          </div>
          <p className="text-xs text-muted-foreground">{colorLabel}</p>
        </PanelSection>
        <PanelSection title="Элементы">
          <ToggleField
            label="Стиль здоровья/патронов"
            description={hud.healthAmmoStyle === 0 ? "Стандартный" : "Компактный"}
            checked={hud.healthAmmoStyle !== 0}
            onChange={(on) => setHud("healthAmmoStyle", on ? 1 : 0)}
          />
          <SettingControls section="hud" fields={["showBombUnderRadar", "showTargetId", "showLoadout"]} />
        </PanelSection>
        <PanelSection title="Радар">
          <SettingControls section="hud" fields={["radarScale", "radarRotate", "radarAlwaysCentered"]} />
        </PanelSection>
      </aside>
      <div className="min-w-0 flex-1 overflow-hidden rounded-lg border">
        <StageFrame aspectRatio="16:9">
          <StagePreview
            params={params}
            scene={STAGE_SCENES[background]?.id ?? "mirage"}
            viewmodel={viewmodel}
            viewmodelImg={STAGE_VIEWMODEL_PICTURE}
            hud={hud}
            hudVariant="cs2"
            aspectRatio="16:9"
            fit="contain"
          />
          <pre
            aria-label="HUD config"
            data-dark-surface
            className="absolute top-[112px] right-3 max-w-[330px] overflow-hidden rounded-md bg-black/60 p-2 font-mono text-[11px] leading-4 text-green-400"
          >
            {stageLines.map((line, index) => (
              <div key={index} className={`truncate ${line.startsWith("//") ? "opacity-50" : ""}`}>
                {line || "\u00a0"}
              </div>
            ))}
          </pre>
        </StageFrame>
      </div>
    </div>
  );
}
