import { CircleX, LoaderCircle, RefreshCw } from "lucide-react";
import { useEffect } from "react";
import type { HardwareAnalysis } from "../../bridge/types";
import { BetaNotice } from "../../notices/BetaNotice";
import { afterFirstPaint } from "../../platform/useAfterFirstPaint";
import { useAppDataStore } from "../../stores/appDataStore";
import { CompatibilityCard } from "./CompatibilityCard";
import { CpuCard } from "./CpuCard";
import { GpuCard } from "./GpuCard";
import { HardwareIssues } from "./HardwareIssues";
import { HardwareScoreRing } from "./HardwareScoreRing";
import { severityCounts } from "./hardwareGrades";
import { MemoryCard } from "./MemoryCard";
import { runHardwareAnalysis } from "./runHardwareAnalysis";
import { StorageCard } from "./StorageCard";
import { VideoByHardware } from "./VideoByHardware";

const BETA_TEXT =
  "Часть выводов основана на данных прошивки (SMBIOS), датчиков, SMART и эвристиках. Надёжные факты показываются как справка, а рекомендации по boost, XMP/EXPO и видеонастройкам пока нужно проверять вручную.";

export function HardwareScreen() {
  const data = useAppDataStore((s) => s.hardwareData);
  const loading = useAppDataStore((s) => s.isLoadingHardware);
  const error = useAppDataStore((s) => s.hardwareError);

  // The analysis keeps the back end busy: it starts once the screen's first frame is on the screen.
  useEffect(() => afterFirstPaint(() => void runHardwareAnalysis(false)), []);

  // Until then, with nothing held, the screen already shows the analysis as under way.
  if (!data && (loading || !error)) {
    return (
      <div className="flex flex-col items-center justify-center gap-3 py-24 text-center">
        <LoaderCircle aria-hidden className="size-12 animate-spin text-primary" />
        <div className="text-lg font-medium">Анализ железа...</div>
        <div className="text-sm text-muted-foreground">Чтение данных прошивки, SMART, частот</div>
      </div>
    );
  }
  if (error) {
    return (
      <div className="flex flex-col items-center justify-center gap-3 py-24 text-center">
        <CircleX aria-hidden className="size-12 text-red-400" />
        <div className="text-red-400">{`Ошибка: ${error}`}</div>
        <button type="button" className="text-sm text-primary hover:underline" onClick={() => void runHardwareAnalysis(true)}>
          Попробовать снова
        </button>
      </div>
    );
  }
  if (!data) return null;
  return <HardwareResults data={data} rescanning={loading} />;
}

function HardwareResults({ data, rescanning }: { data: HardwareAnalysis; rescanning: boolean }) {
  const counts = severityCounts(data);
  return (
    <div className="mx-auto max-w-6xl space-y-5">
      <header className="flex items-start gap-4">
        <div className="min-w-0 flex-1">
          <h1 className="text-2xl font-semibold">Железо</h1>
          <p className="text-sm text-muted-foreground">{data.summary}</p>
        </div>
        <HardwareScoreRing score={data.score} />
        <button
          type="button"
          title="Пересканировать"
          aria-label="Пересканировать"
          disabled={rescanning}
          onClick={() => void runHardwareAnalysis(true)}
          className="rounded-md border border-border p-2 text-muted-foreground hover:text-foreground disabled:opacity-60"
        >
          <RefreshCw aria-hidden className={`size-4 ${rescanning ? "animate-spin" : ""}`} />
        </button>
      </header>

      <BetaNotice title="Beta: глубокий анализ железа" text={BETA_TEXT} />

      {(counts.critical > 0 || counts.warning > 0) && (
        <div className="flex flex-wrap gap-3">
          {counts.critical > 0 && (
            <div className="rounded-lg border border-red-500/30 bg-red-500/10 px-4 py-2 text-sm text-red-400">
              {`${counts.critical} критических`}
            </div>
          )}
          {counts.warning > 0 && (
            <div className="rounded-lg border border-yellow-500/30 bg-yellow-500/10 px-4 py-2 text-sm text-yellow-400">
              {`${counts.warning} предупреждений`}
            </div>
          )}
        </div>
      )}

      <div className="grid gap-4 lg:grid-cols-2">
        <CpuCard cpu={data.cpu} />
        <MemoryCard ram={data.ram} />
        <StorageCard storage={data.storage} />
        {data.gpu && <GpuCard gpu={data.gpu} />}
        <CompatibilityCard analysis={data} />
      </div>

      <HardwareIssues issues={data.issues} />

      <VideoByHardware data={data} />
    </div>
  );
}
