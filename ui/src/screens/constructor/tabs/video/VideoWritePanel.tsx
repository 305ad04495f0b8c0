import { LoaderCircle, Save } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { CommandBridge } from "../../../../bridge/commandBridge";
import { errorText } from "../../../../bridge/errorText";
import { useAppDataStore } from "../../../../stores/appDataStore";
import { useGameSettingsStore } from "../../../../stores/gameSettingsStore";
import { videoConfigInputOf } from "../../../../video/videoConfigInput";
import { ValueText } from "../../ValueText";
import { videoSummaryRows } from "./videoSummary";

/** What pro players pick: the fixed words, the highlighted choice, the reason. */
const PRO_ADVICE: readonly (readonly [string, string, string])[] = [
  ["• Разрешение: ", "1280×960 (4:3)", " — большинство про-игроков используют для большего размера модели"],
  ["• Тени: ", "Очень низко (0)", " — меньше шума на карте"],
  ["• MSAA: ", "Выкл", " — минимальная задержка"],
  ["• Reflex: ", "Включён + Boost", " — для NVIDIA карт"],
  ["• V-Sync: ", "Выкл", " — всегда"],
];

/** Writes the video section into the game's video file at once; the back end keeps the old file as .bak. */
export function VideoWritePanel() {
  const video = useGameSettingsStore((s) => s.video);
  const detection = useAppDataStore((s) => s.cs2Detection);
  const [writing, setWriting] = useState(false);

  const write = async () => {
    const folder = detection?.userdata_cfg_path;
    if (!folder) {
      toast.error("CS2 не найден");
      return;
    }
    const outcome = videoConfigInputOf(useGameSettingsStore.getState().video);
    if ("refusal" in outcome) {
      toast.error(outcome.refusal);
      return;
    }
    setWriting(true);
    try {
      const path = await CommandBridge.writeVideoConfig(folder, outcome.config);
      toast.success(<ValueText before={"Видео настройки записаны → "} value={path} />);
    } catch (error) {
      toast.error(errorText(error));
    } finally {
      setWriting(false);
    }
  };

  return (
    <div className="min-w-0 flex-1 space-y-4 overflow-auto">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <h2 className="text-lg font-semibold">{"Настройки видео"}</h2>
        <button
          type="button"
          disabled={writing || detection?.found !== true}
          onClick={() => void write()}
          className="inline-flex h-8 items-center gap-1.5 rounded-md bg-primary px-3 text-sm font-medium text-primary-foreground hover:bg-primary/90 disabled:pointer-events-none disabled:opacity-50"
        >
          {writing ? <LoaderCircle aria-hidden className="size-4 animate-spin" /> : <Save aria-hidden className="size-4" />}
          {writing ? "Записываю..." : "Записать в cs2_video.txt"}
        </button>
      </div>

      <div className="space-y-1 rounded-md border border-sky-500/40 bg-sky-500/10 p-3 text-xs text-sky-100/80">
        <div className="font-semibold text-sky-300">{"Как это работает:"}</div>
        <p>
          {"CS2 читает разрешение и графику из файла "}
          <code className="font-mono text-sky-300">{"cs2_video.txt"}</code>
          {" — он находится в папке Steam userdata и синхронизируется через Steam Cloud. Это единственный способ изменить разрешение без запуска игры."}
        </p>
        <p className="text-yellow-300">{"! CS2 должна быть закрыта при записи настроек."}</p>
      </div>

      <dl className="grid max-w-xl grid-cols-[auto_1fr] gap-x-6 gap-y-1.5 rounded-lg border bg-card/60 p-4 text-sm" aria-label={"Настройки видео"}>
        {videoSummaryRows(video).map(([label, value]) => (
          <div key={label} className="contents">
            <dt className="text-muted-foreground">{label}</dt>
            <dd className="font-mono">{value}</dd>
          </div>
        ))}
      </dl>

      <div className="space-y-1.5 rounded-lg border bg-card/60 p-4 text-sm">
        <div className="font-semibold">{"Рекомендации про-игроков:"}</div>
        {PRO_ADVICE.map(([lead, choice, reason]) => (
          <p key={lead} className="text-muted-foreground">
            {lead}
            <span className="font-medium text-primary">{choice}</span>
            {reason}
          </p>
        ))}
      </div>
    </div>
  );
}
