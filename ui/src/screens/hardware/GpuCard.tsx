import { CircleCheck, Monitor, TriangleAlert } from "lucide-react";
import type { GpuProfile } from "../../bridge/types";
import { HardwareCard, HardwareRow, StatusLine } from "./HardwareCard";
import { shortGpuModel, vramFor4k, vramHighlight, wholeGb } from "./hardwareGrades";

function vramVerdict(gpu: GpuProfile) {
  if (vramFor4k(gpu)) return { className: "text-green-400", icon: CircleCheck, text: " Видеопамять достаточна для CS2 в 4K" };
  if (gpu.vram_ok_for_cs2) {
    return { className: "text-blue-400", icon: CircleCheck, text: " Видеопамять достаточна для CS2 1080p/1440p" };
  }
  return { className: "text-yellow-400", icon: TriangleAlert, text: " Мало VRAM — при высоких текстурах возможны фризы" };
}

export function GpuCard({ gpu }: { gpu: GpuProfile }) {
  return (
    <HardwareCard icon={Monitor} title="Видеокарта">
      <div className="space-y-2">
        <HardwareRow label="Модель" value={shortGpuModel(gpu.model)} />
        {gpu.vram_mb > 0 && (
          <HardwareRow
            label="VRAM"
            value={`${wholeGb(gpu.vram_mb)} ГБ (${gpu.vram_tier})`}
            sub={gpu.vram_ok_for_cs2 ? undefined : "CS2 рекомендует ≥ 4 ГБ"}
            highlight={vramHighlight(gpu)}
          />
        )}
        {gpu.driver_version && <HardwareRow label="Драйвер" value={gpu.driver_version} />}
      </div>
      <StatusLine {...vramVerdict(gpu)} />
    </HardwareCard>
  );
}
