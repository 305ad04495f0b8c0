import { Gauge, Mouse } from "lucide-react";
import type { MouseFeel } from "../../mouse/computeMouseFeel";
import { SectionCard } from "./SectionCard";
import { SkeletonBar } from "./SkeletonBar";
import { StatTile } from "./StatTile";

/** `pending`: the settings are not the game's yet; bars stand in for the values. */
export function MouseCard({ feel, pending, en }: { feel: MouseFeel; pending: boolean; en: boolean }) {
  const cm = en ? "cm" : "см";
  return (
    <SectionCard icon={Mouse} title="Мышь">
      <div className="grid grid-cols-2 gap-2">
        <StatTile label="DPI" value={String(feel.dpi)} pending={pending} />
        <StatTile label="eDPI" value={String(Math.round(feel.edpi))} pending={pending} />
        <StatTile label="360°" value={`${feel.cm360.toFixed(1)} ${cm}`} pending={pending} />
        <StatTile
          label={en ? "Mousepad" : "Коврик"}
          value={`${feel.mousepadWidthCm}×${feel.mousepadHeightCm}`}
          detail={cm}
          pending={pending}
        />
      </div>
      <div className="flex items-start gap-3 rounded-md border border-border bg-muted/30 p-3 text-sm">
        <div className="min-w-0 flex-1 space-y-1">
          {pending ? (
            <div className="py-1">
              <SkeletonBar width="40%" />
            </div>
          ) : (
            <div className="font-medium">
              {`${feel.turnsAcrossPad.toFixed(2)} ${en ? "turns across width" : "оборота по ширине"}`}
            </div>
          )}
          <p className="text-xs text-muted-foreground">
            {en
              ? "Turn size is resolution-independent. Resolution changes the picture; cm/360 is set by DPI, sensitivity, and m_yaw."
              : "Размер оборота не зависит от разрешения. Разрешение меняет картинку на экране, а cm/360 задают DPI, sensitivity и m_yaw."}
          </p>
        </div>
        <Gauge aria-hidden className={`size-6 shrink-0 ${pending ? "text-muted-foreground" : feel.category.tone}`} />
      </div>
    </SectionCard>
  );
}
