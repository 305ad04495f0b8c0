// The player's own settings beside a pro's, row by row.

import type { CrosshairParams } from "../../../stores/crosshairStore";
import type { MouseSettings, VideoSettings } from "../../../stores/gameSettings/sections";
import { TEXTS } from "../prosTexts";
import { cardEdpi } from "./cardView";
import type { ProCard } from "./proCard";

export interface ComparisonRow {
  label: string;
  user: string | number;
  pro: string | number;
  differs: boolean;
}

export interface UserSettings {
  mouse: Pick<MouseSettings, "sensitivity" | "myDpi">;
  video: Pick<VideoSettings, "resWidth" | "resHeight">;
  crosshair: Pick<CrosshairParams, "style" | "size" | "gap" | "dot">;
}

const EDPI_TOLERANCE = 50;
const onOff = (on: boolean) => (on ? TEXTS.on : TEXTS.off);

export function comparisonRows(card: ProCard, user: UserSettings): ComparisonRow[] {
  const userEdpi = user.mouse.sensitivity * user.mouse.myDpi;
  const proEdpi = cardEdpi(card);
  const { resWidth, resHeight } = user.video;
  const { resolutionW, resolutionH } = card.video;
  const same = (label: string, mine: number, theirs: number): ComparisonRow => ({
    label,
    user: mine,
    pro: theirs,
    differs: mine !== theirs,
  });
  return [
    { label: TEXTS.edpi, user: Math.round(userEdpi), pro: proEdpi, differs: Math.abs(userEdpi - proEdpi) > EDPI_TOLERANCE },
    {
      label: TEXTS.resolution,
      user: `${resWidth}x${resHeight}`,
      pro: `${resolutionW}x${resolutionH}`,
      differs: resWidth !== resolutionW || resHeight !== resolutionH,
    },
    same(TEXTS.compareStyle, user.crosshair.style, card.crosshair.style),
    same(TEXTS.compareSize, user.crosshair.size, card.crosshair.size),
    same(TEXTS.compareGap, user.crosshair.gap, card.crosshair.gap),
    {
      label: TEXTS.compareDot,
      user: onOff(user.crosshair.dot),
      pro: onOff(card.crosshair.dot),
      differs: user.crosshair.dot !== card.crosshair.dot,
    },
  ];
}
