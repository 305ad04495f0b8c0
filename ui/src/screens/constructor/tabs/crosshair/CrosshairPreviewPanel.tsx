import { useState } from "react";
import { toast } from "sonner";
import { decodeShareCode, encodeShareCode } from "../../../../crosshair/shareCode";
import { ToggleField } from "../../../../fields/ToggleField";
import { copyWithoutWaiting } from "../../../../platform/clipboard";
import {
  PREVIEW_ASPECT_MODES,
  PREVIEW_RESOLUTIONS,
  STAGE_SCENES,
  type PreviewAspectMode,
} from "../../../../preview/stage/stageTables";
import { useCrosshairStore } from "../../../../stores/crosshairStore";
import { valueText } from "../../../../autoexec/cvarLine";
import { ChoiceButton } from "../ChoiceButton";
import { PanelSection } from "../PanelSection";
import { crosshairHints } from "./crosshairHints";

export interface StageView {
  mode: PreviewAspectMode;
  resolution: string;
  showWeapon: boolean;
  showHud: boolean;
}

interface Props {
  view: StageView;
  onView: (view: StageView) => void;
}

function ShareCodeImport() {
  const setParams = useCrosshairStore((s) => s.setParams);
  const [code, setCode] = useState("");
  const [error, setError] = useState("");
  const importCode = () => {
    const params = decodeShareCode(code.trim());
    if (!params) {
      setError("Неверный формат кода");
      return;
    }
    setParams(params);
    setCode("");
    toast.success("Прицел импортирован!");
  };
  return (
    <PanelSection title="Импорт кода">
      <input
        value={code}
        placeholder="CSGO-xxxxx-xxxxx-..."
        aria-label="Импорт кода"
        onChange={(event) => {
          setCode(event.target.value);
          setError("");
        }}
        className="h-8 w-full rounded-md border bg-input px-2 font-mono text-xs"
      />
      {error && <p className="text-xs text-red-400">{error}</p>}
      <button
        type="button"
        disabled={code === ""}
        onClick={importCode}
        className="w-full rounded-md border px-3 py-1.5 text-sm hover:bg-muted disabled:opacity-50"
      >
        Импортировать
      </button>
    </PanelSection>
  );
}

/** Scene, resolution, share code, the current crosshair lines and the sanity hints. */
export function CrosshairPreviewPanel({ view, onView }: Props) {
  const params = useCrosshairStore((s) => s.params);
  const background = useCrosshairStore((s) => s.background);
  const setBackground = useCrosshairStore((s) => s.setBackground);
  const code = encodeShareCode(params);
  const hints = crosshairHints(params);
  const config: [string, number | boolean][] = [
    ["cl_crosshairstyle", params.style],
    ["cl_crosshairsize", params.size],
    ["cl_crosshairgap", params.gap],
    ["cl_crosshairthickness", params.thickness],
    ["cl_crosshairalpha", params.alpha],
    ["cl_crosshairdot", params.dot],
    ["cl_crosshair_drawoutline", params.outline],
    ["cl_crosshair_t", params.tStyle],
  ];
  const copyCode = () => {
    copyWithoutWaiting(code);
    toast.success("Код скопирован!");
  };

  return (
    <>
      <div>
        <h2 className="text-lg font-semibold">Превью</h2>
        <p className="text-xs text-muted-foreground">Сцена, разрешение и экспорт.</p>
      </div>
      <PanelSection title="Разрешение">
        <div className="grid grid-cols-2 gap-1">
          {PREVIEW_ASPECT_MODES.map((mode) => (
            <ChoiceButton
              key={mode.id}
              chosen={view.mode.id === mode.id}
              onClick={() => onView({ ...view, mode, resolution: PREVIEW_RESOLUTIONS[mode.gameAspect][1] })}
            >
              <div className="font-medium">{mode.label}</div>
              <div className="text-[10px] text-muted-foreground">{mode.description}</div>
            </ChoiceButton>
          ))}
        </div>
        <div className="flex flex-wrap gap-1">
          {PREVIEW_RESOLUTIONS[view.mode.gameAspect].map((resolution) => (
            <ChoiceButton
              key={resolution}
              chosen={view.resolution === resolution}
              onClick={() => onView({ ...view, resolution })}
              className="font-mono"
            >
              {resolution}
            </ChoiceButton>
          ))}
        </div>
        <p className="font-mono text-xs text-muted-foreground">{`Viewport: ${view.resolution} · ${view.mode.label}`}</p>
      </PanelSection>
      <PanelSection title="Сцена">
        <ToggleField label="Модель оружия" checked={view.showWeapon} onChange={(showWeapon) => onView({ ...view, showWeapon })} />
        <ToggleField label="HUD" checked={view.showHud} onChange={(showHud) => onView({ ...view, showHud })} />
      </PanelSection>
      <PanelSection title="Сцена">
        <div className="grid grid-cols-3 gap-1">
          {STAGE_SCENES.map((scene, index) => (
            <ChoiceButton key={scene.id} chosen={background === index} onClick={() => setBackground(index)}>
              {scene.label}
            </ChoiceButton>
          ))}
        </div>
      </PanelSection>
      <PanelSection title="Share code">
        <code data-testid="share-code" className="block break-all rounded-md bg-black/50 p-2 font-mono text-xs">
          {code}
        </code>
        <button type="button" onClick={copyCode} className="w-full rounded-md border px-3 py-1.5 text-sm hover:bg-muted">
          Копировать код
        </button>
      </PanelSection>
      <ShareCodeImport />
      <PanelSection title="Текущий конфиг">
        <figure aria-label="Текущий конфиг">
          <pre className="rounded-md bg-black/50 p-2 font-mono text-xs leading-5">
            {config.map(([command, value]) => `${command} ${valueText(value)}`).join("\n")}
          </pre>
        </figure>
      </PanelSection>
      {hints.length > 0 && (
        <PanelSection title="Валидация">
          <ul className="space-y-1">
            {hints.map((hint) => (
              <li
                key={hint.text}
                className={`flex gap-2 rounded-md border p-2 text-xs ${
                  hint.type === "warning" ? "border-yellow-500/40 bg-yellow-500/10 text-yellow-200" : "border-sky-500/40 bg-sky-500/10 text-sky-200"
                }`}
              >
                <span aria-hidden>{hint.type === "warning" ? "!" : "ℹ"}</span>
                {hint.text}
              </li>
            ))}
          </ul>
        </PanelSection>
      )}
    </>
  );
}
