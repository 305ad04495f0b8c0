import { HardDrive } from "lucide-react";
import type { SystemInfo } from "../../bridge/types";
import { formatMegabytes, memoryUsage } from "./dashboardFormat";
import { InfoRow } from "./InfoRow";
import { SectionCard } from "./SectionCard";
import { SkeletonBar } from "./SkeletonBar";

export function MemoryUsageCard({ info, loading, en }: { info: SystemInfo | null; loading: boolean; en: boolean }) {
  const { usedPercent } = memoryUsage(info);
  return (
    <SectionCard icon={HardDrive} title="RAM и накопители">
      {loading && !info ? (
        <div className="space-y-2">
          <SkeletonBar width="70%" />
          <SkeletonBar width="50%" />
        </div>
      ) : info ? (
        <div className="space-y-3">
          <div className="space-y-1">
            <div className="flex justify-between text-sm">
              <span className="text-muted-foreground">Использование памяти</span>
              <span>{`${usedPercent}%`}</span>
            </div>
            <div className="h-2 overflow-hidden rounded-full bg-muted">
              <div
                data-testid="memory-bar"
                className="h-full rounded-full bg-primary"
                style={{ width: `${Math.min(100, Math.max(0, usedPercent))}%` }}
              />
            </div>
          </div>
          <InfoRow label={en ? "Total RAM" : "Всего RAM"} value={formatMegabytes(info.ram.total_mb, en)} />
          <InfoRow label={en ? "Free" : "Свободно"} value={formatMegabytes(info.ram.available_mb, en)} />
          <InfoRow label="Архитектура" value={info.os.arch} />
        </div>
      ) : (
        <p className="text-sm text-red-400">Ошибка загрузки данных</p>
      )}
    </SectionCard>
  );
}
