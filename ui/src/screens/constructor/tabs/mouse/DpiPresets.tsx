import { DPI_PRESETS } from "../../../../mouse/computeMouseFeel";
import { ChoiceButton } from "../ChoiceButton";

export function DpiPresets({ value, onPick }: { value: number; onPick: (dpi: number) => void }) {
  return (
    <div className="flex flex-wrap gap-1">
      {DPI_PRESETS.map((dpi) => (
        <ChoiceButton key={dpi} chosen={value === dpi} onClick={() => onPick(dpi)} className="font-mono">
          {dpi}
        </ChoiceButton>
      ))}
    </div>
  );
}
