// The summary card of the video tab: what the game's video file will hold, in words.

import type { VideoSettings } from "../../../../stores/gameSettings/sections";
import { DISPLAY_MODES, labelOf, LOW_LATENCY_MODES, QUALITY_LEVELS, SHADER_LEVELS } from "./videoChoices";

const OFF = "Выкл";

export function videoSummaryRows(v: VideoSettings): (readonly [string, string])[] {
  return [
    ["Разрешение", `${v.resWidth}×${v.resHeight} @ ${v.refreshRate}Hz`],
    ["Режим", DISPLAY_MODES[v.displayMode] ?? "Полный экран"],
    ["Шейдеры", labelOf(SHADER_LEVELS, v.shaderQuality)],
    ["Тени", labelOf(QUALITY_LEVELS, v.shadowQuality)],
    ["MSAA", v.msaaSamples === 0 ? OFF : `${v.msaaSamples}x`],
    ["NVIDIA Reflex", labelOf(LOW_LATENCY_MODES, v.lowLatency)],
    ["V-Sync", v.vsync === 0 ? OFF : "Вкл"],
  ];
}
