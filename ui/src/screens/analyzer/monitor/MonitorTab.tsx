import { Cpu, HardDrive, MemoryStick, Monitor } from "lucide-react";
import type { BottleneckReport, ProcessInfo, RealtimeStats } from "../../../bridge/types";
import { TEXTS } from "../analyzerTexts";
import { BottleneckPanel } from "./BottleneckPanel";
import { LoadPanel } from "./LoadPanel";
import { DISK_FULL_SCALE_MBPS } from "./loadBars";
import { diskCard, graphicsCard, memoryCard, processorCard } from "./metricCards";
import { MetricCard } from "./MetricCard";
import type { MonitorHistory } from "./monitorHistory";
import { ProcessPanel } from "./ProcessPanel";

export interface MonitorTabProps {
  stats: RealtimeStats | null;
  analysis: BottleneckReport | null;
  history: MonitorHistory;
  processes: ProcessInfo[];
  processesLoading: boolean;
  onRefreshProcesses: () => void;
}

export function MonitorTab({ stats, analysis, history, processes, processesLoading, onRefreshProcesses }: MonitorTabProps) {
  return (
    <div className="space-y-4">
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2 xl:grid-cols-4">
        <MetricCard icon={Cpu} title={TEXTS.cpuTitle} {...processorCard(stats)} chart={history.cpu} chartColor="#f97316" />
        <MetricCard icon={Monitor} title={TEXTS.gpuTitle} {...graphicsCard(stats)} chart={history.gpu} chartColor="#3b82f6" />
        <MetricCard icon={MemoryStick} title={TEXTS.ramTitle} {...memoryCard(stats)} chart={history.ram} chartColor="#a855f7" />
        <MetricCard
          icon={HardDrive}
          title={TEXTS.diskTitle}
          {...diskCard(stats)}
          chart={history.disk}
          chartColor="#6366f1"
          chartMax={DISK_FULL_SCALE_MBPS}
        />
      </div>
      {stats && <LoadPanel stats={stats} />}
      {analysis && <BottleneckPanel report={analysis} />}
      <ProcessPanel processes={processes} loading={processesLoading} onRefresh={onRefreshProcesses} />
    </div>
  );
}
