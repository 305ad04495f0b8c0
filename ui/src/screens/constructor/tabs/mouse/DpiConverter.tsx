import { convertSensitivity, dpiFromText } from "../../../../mouse/dpiConversion";
import { HelpTip, PanelSection } from "../PanelSection";
import { WholeNumberBox } from "../../../../fields/WholeNumberBox";
import { DpiPresets } from "./DpiPresets";

interface Props {
  sensitivity: number;
  currentDpi: number;
  newDpi: number;
  onCurrentDpi: (dpi: number) => void;
  onNewDpi: (dpi: number) => void;
  onApply: (sensitivity: number, dpi: number) => void;
}

function DpiInput({ label, tip, value, onChange }: { label: string; tip: string; value: number; onChange: (dpi: number) => void }) {
  return (
    <div className="space-y-1">
      <div className="flex items-center gap-1 text-xs text-muted-foreground">
        {label}
        <HelpTip text={tip} />
      </div>
      <DpiPresets value={value} onPick={onChange} />
      <WholeNumberBox label={label} value={value} min={100} max={32000} step={100} read={dpiFromText} onChange={onChange} />
    </div>
  );
}

/** Recomputes the sensitivity that keeps the turn speed on another DPI. */
export function DpiConverter({ sensitivity, currentDpi, newDpi, onCurrentDpi, onNewDpi, onApply }: Props) {
  const result = convertSensitivity(sensitivity, currentDpi, newDpi);
  return (
    <PanelSection
      title="Конвертер DPI"
      help="Используй, если меняешь DPI в софте мыши и хочешь сохранить такое же ощущение в CS2."
    >
      <p className="text-xs text-muted-foreground">
        {"Пересчитывает `sensitivity` так, чтобы eDPI и привычная скорость поворота остались прежними."}
      </p>
      <DpiInput label="Текущий DPI" tip="DPI, на котором ты сейчас играешь." value={currentDpi} onChange={onCurrentDpi} />
      <DpiInput label="Новый DPI" tip="DPI, на который хочешь перейти в софте мыши." value={newDpi} onChange={onNewDpi} />
      <dl className="space-y-1 font-mono text-xs">
        <div className="flex justify-between">
          <dt>{`sens при ${currentDpi} DPI:`}</dt>
          <dd>{sensitivity.toFixed(2)}</dd>
        </div>
        <div className="flex justify-between">
          <dt>{`sens при ${newDpi} DPI:`}</dt>
          <dd data-testid="converted-sensitivity" className={result.valid ? "font-semibold text-primary" : "font-semibold text-red-400"}>
            {result.text}
          </dd>
        </div>
        <div className="flex justify-between">
          <dt>eDPI:</dt>
          <dd>{Math.round(sensitivity * currentDpi)}</dd>
        </div>
      </dl>
      <p className="text-xs text-muted-foreground">{"Формула: " + "новая sensitivity = старая sensitivity x старый DPI / новый DPI"}</p>
      {!result.valid && (
        <p className="text-xs text-red-400">
          {result.sensitivity < 0.1 ? "Результат < 0.1 (мин. допустимая)" : "Результат > 10 (макс. допустимая)"}
        </p>
      )}
      <button
        type="button"
        disabled={!result.valid}
        onClick={() => onApply(result.sensitivity, newDpi)}
        className="w-full rounded-md bg-primary px-3 py-1.5 text-sm font-medium text-primary-foreground disabled:opacity-50"
      >
        {`Применить ${result.text} @ ${newDpi} DPI`}
      </button>
    </PanelSection>
  );
}
