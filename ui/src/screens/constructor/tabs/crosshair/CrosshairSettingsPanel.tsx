import { DecimalSliderField, NumberSliderField } from "../../../../fields/NumberSliderField";
import { ToggleField } from "../../../../fields/ToggleField";
import { CUSTOM_CROSSHAIR_COLOR } from "../../../../preview/colors";
import { useCrosshairStore } from "../../../../stores/crosshairStore";
import { ChoiceButton } from "../ChoiceButton";
import { PanelSection, ResetButton } from "../PanelSection";
import { COLOR_SWATCHES, CROSSHAIR_SLIDERS, SIMPLE_SHAPES, STYLE_BUTTONS } from "./crosshairChoices";
import { FavoriteProfiles } from "./FavoriteProfiles";

export type EditorMode = "simple" | "advanced";

/** A crosshair field's slider with its label and range; a field with decimals is shown and written with them. */
function CrosshairSlider({ field }: { field: keyof typeof CROSSHAIR_SLIDERS }) {
  const { label, min, max, step, decimals } = CROSSHAIR_SLIDERS[field];
  const value = useCrosshairStore((s) => s.params[field]);
  const write = (next: number) => useCrosshairStore.getState().setParam(field, next);
  if (decimals !== undefined) {
    return <DecimalSliderField label={label} value={value} min={min} max={max} step={step} decimals={decimals} onChange={write} />;
  }
  return <NumberSliderField label={label} value={value} min={min} max={max} step={step} onChange={write} />;
}

/** Shape, geometry, readability and colour of the crosshair, its reset and its profiles. */
export function CrosshairSettingsPanel({ mode, onMode }: { mode: EditorMode; onMode: (mode: EditorMode) => void }) {
  const params = useCrosshairStore((s) => s.params);
  const setParam = useCrosshairStore((s) => s.setParam);
  const setParams = useCrosshairStore((s) => s.setParams);
  const reset = useCrosshairStore((s) => s.reset);
  const advanced = mode === "advanced";
  // The custom colour always starts from the default orange.
  const chooseColor = (color: number) =>
    color === CUSTOM_CROSSHAIR_COLOR
      ? setParams({ ...useCrosshairStore.getState().params, color, colorR: 255, colorG: 140, colorB: 0 })
      : setParam("color", color);

  return (
    <>
      <div className="space-y-2">
        <h2 className="text-lg font-semibold">Прицел</h2>
        <p className="text-xs text-muted-foreground">Быстрая настройка формы, читаемости и цвета.</p>
        <div className="grid grid-cols-2 gap-1 rounded-md border p-1">
          <ChoiceButton chosen={!advanced} onClick={() => onMode("simple")} className="text-center">
            Simple
          </ChoiceButton>
          <ChoiceButton chosen={advanced} onClick={() => onMode("advanced")} className="text-center">
            Advanced
          </ChoiceButton>
        </div>
      </div>
      <PanelSection title="Форма">
        <div className="grid grid-cols-2 gap-1">
          {SIMPLE_SHAPES.map(({ label, style }) => (
            <ChoiceButton key={label} chosen={params.style === style} onClick={() => setParam("style", style)}>
              <div className="font-medium">{label}</div>
              <div className="font-mono text-[10px] text-muted-foreground">{`style ${style}`}</div>
            </ChoiceButton>
          ))}
        </div>
        {advanced && (
          <div className="grid grid-cols-3 gap-1">
            {STYLE_BUTTONS.map(({ style, label }) => (
              <ChoiceButton key={style} chosen={params.style === style} onClick={() => setParam("style", style)}>
                {label}
              </ChoiceButton>
            ))}
          </div>
        )}
      </PanelSection>
      <PanelSection title="Геометрия">
        <CrosshairSlider field="size" />
        <CrosshairSlider field="gap" />
        <CrosshairSlider field="thickness" />
      </PanelSection>
      <PanelSection title="Читаемость">
        <ToggleField label="Центральная точка" checked={params.dot} onChange={(on) => setParam("dot", on)} />
        <ToggleField label="T-образный" description="Убрать верхнюю линию" checked={params.tStyle} onChange={(on) => setParam("tStyle", on)} />
        <ToggleField label="Обводка" checked={params.outline} onChange={(on) => setParam("outline", on)} />
        {params.outline && <CrosshairSlider field="outlineThickness" />}
        {advanced && (
          <>
            <ToggleField label="Использовать прозрачность" checked={params.useAlpha} onChange={(on) => setParam("useAlpha", on)} />
            <CrosshairSlider field="alpha" />
          </>
        )}
      </PanelSection>
      <PanelSection title="Цвет">
        <div className="flex flex-wrap gap-2">
          {COLOR_SWATCHES.map(({ color, title, swatch }) => {
            const chosen = params.color === color;
            return (
              <button
                key={color}
                type="button"
                title={title}
                aria-label={title}
                aria-pressed={chosen}
                onClick={() => chooseColor(color)}
                className={`size-7 rounded-md transition-transform ${chosen ? "scale-110 ring-2 ring-white" : "ring-1 ring-white/20"}`}
                style={{ background: swatch }}
              />
            );
          })}
        </div>
      </PanelSection>
      <ResetButton onClick={reset} />
      <FavoriteProfiles />
    </>
  );
}
