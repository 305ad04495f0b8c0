import { Cpu } from "lucide-react";
import type { SystemInfo } from "../../bridge/types";
import { formatMegabytes, formatMegahertz, memoryUsage } from "./dashboardFormat";
import { InfoRow } from "./InfoRow";
import { SectionCard } from "./SectionCard";
import { SkeletonBar } from "./SkeletonBar";

interface HardwareSummaryCardProps {
  info: SystemInfo | null;
  loading: boolean;
  en: boolean;
}

export function HardwareSummaryCard({ info, loading, en }: HardwareSummaryCardProps) {
  return (
    <SectionCard icon={Cpu} title="Железо" wide>
      {loading && !info ? (
        <div className="grid gap-4 md:grid-cols-2">
          {[0, 1].map((column) => (
            <div key={column} className="space-y-2">
              <SkeletonBar width="80%" />
              <SkeletonBar width="60%" />
              <SkeletonBar width="70%" />
            </div>
          ))}
        </div>
      ) : info ? (
        <HardwareFacts info={info} en={en} />
      ) : (
        <p className="text-sm text-red-400">Ошибка загрузки данных железа</p>
      )}
    </SectionCard>
  );
}

function HardwareFacts({ info, en }: { info: SystemInfo; en: boolean }) {
  const { cpu, ram, os } = info;
  const gpu = info.gpus[0];
  const { usedPercent } = memoryUsage(info);
  return (
    <div className="grid gap-4 md:grid-cols-2">
      <div className="space-y-2">
        <h3 className="text-sm font-medium">Процессор</h3>
        <InfoRow label="Модель" value={cpu.brand || "Неизвестно"} />
        <InfoRow label="Ядра / потоки" value={`${cpu.cores} / ${cpu.logical_processors}`} />
        <InfoRow
          label={en ? "Max frequency" : "Макс. частота"}
          hint={
            en
              ? "The cores' highest frequency as the system reports it (cpufreq), not the current idle load."
              : "Наибольшая частота ядер, которую сообщает система (cpufreq), а не текущая idle-нагрузка."
          }
          value={formatMegahertz(cpu.frequency_mhz, en)}
        />
      </div>
      <div className="space-y-2">
        <h3 className="text-sm font-medium">Видеокарта и память</h3>
        {gpu ? (
          <>
            <InfoRow label="GPU" value={gpu.model} />
            <InfoRow label="VRAM" value={formatMegabytes(gpu.vram_mb, en)} />
            {gpu.driver_version && <InfoRow label="Драйвер" value={gpu.driver_version} />}
          </>
        ) : (
          <p className="text-sm text-muted-foreground">Видеокарта не найдена</p>
        )}
        <InfoRow
          label="RAM"
          value={formatMegabytes(ram.total_mb, en) + (en ? " total" : " всего")}
          hint={
            en
              ? `${formatMegabytes(ram.available_mb, en)} free, ~${usedPercent}% used`
              : `${formatMegabytes(ram.available_mb, en)} свободно, занято около ${usedPercent}%`
          }
        />
        <InfoRow label="ОС" value={`${os.name} ${os.version}`} />
      </div>
    </div>
  );
}
