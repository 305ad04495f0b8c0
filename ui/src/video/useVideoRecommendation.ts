import { useState } from "react";
import { CommandBridge } from "../bridge/commandBridge";
import { errorText } from "../bridge/errorText";
import type { HardwareAnalysis, VideoRecommendation } from "../bridge/types";
import { useGameSettingsStore } from "../stores/gameSettingsStore";
import { videoChangesOf } from "./videoRecommendation";

/** A video recommendation asked for the held hardware analysis, shown until applied or closed. */
export function useVideoRecommendation(onError: (text: string) => void) {
  const [recommendation, setRecommendation] = useState<VideoRecommendation | null>(null);
  const [running, setRunning] = useState(false);
  const setVideo = useGameSettingsStore((s) => s.setVideo);

  const recommend = async (analysis: HardwareAnalysis) => {
    setRunning(true);
    try {
      setRecommendation(await CommandBridge.recommendVideoSettings(analysis));
    } catch (failure) {
      onError(errorText(failure));
    } finally {
      setRunning(false);
    }
  };

  /** Copies the recommended quality fields into the video section and drops the card. */
  const apply = (chosen: VideoRecommendation) => {
    for (const [field, value] of videoChangesOf(chosen.config)) setVideo(field, value);
    setRecommendation(null);
  };

  return { recommendation, running, recommend, apply, close: () => setRecommendation(null) };
}
