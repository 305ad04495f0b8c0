import type { SystemInfo } from "../../bridge/types";
import type { VideoSettings } from "../../stores/gameSettings/sections";
import { displayModeText, formatMegabytes } from "./dashboardFormat";

export interface StatTileTexts {
  label: string;
  value: string;
  detail: string;
}

const ENGLISH_CATEGORIES: Record<string, string> = { Низкая: "low", Средняя: "medium", Высокая: "high" };

interface MouseFacts {
  cm360: number;
  edpi: number;
  /** The feel category's label, "Низкая", "Средняя" or "Высокая". */
  categoryLabel: string;
}

export function mouseTile({ cm360, edpi, categoryLabel }: MouseFacts, en: boolean): StatTileTexts {
  const category = en ? (ENGLISH_CATEGORIES[categoryLabel] ?? categoryLabel.toLowerCase()) : categoryLabel.toLowerCase();
  return {
    label: en ? "Mouse" : "Мышь",
    value: `${cm360.toFixed(1)} ${en ? "cm" : "см"} / 360°`,
    detail: `${Math.round(edpi)} eDPI, ${category}${en ? " sensitivity" : " чувствительность"}`,
  };
}

export function videoTile(video: VideoSettings, en: boolean): StatTileTexts {
  return {
    label: en ? "Video" : "Видео",
    value: `${video.resWidth}×${video.resHeight}`,
    detail: `${video.refreshRate} ${en ? "Hz" : "Гц"}, ${displayModeText(video.displayMode, en)}`,
  };
}

export function systemTile(info: SystemInfo | null, en: boolean): StatTileTexts {
  return {
    label: en ? "System" : "Система",
    value: info ? formatMegabytes(info.ram.total_mb, en) : en ? "loading" : "загрузка",
    detail: info ? `${info.os.name} ${info.os.version}` : en ? "reading hardware data" : "читаем данные железа",
  };
}
