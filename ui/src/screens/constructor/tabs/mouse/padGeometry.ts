// The life-size mouse pad drawing: its height and the marks of each full turn.

import type { MouseFeel } from "../../../../mouse/computeMouseFeel";

export const PAD = { left: 36, top: 32, width: 568, bottomSpace: 52, viewWidth: 640 } as const;
const MIN_HEIGHT = 150;
const MAX_HEIGHT = 260;
const MAX_MARKS = 20;
const EDGE_GAP = 8;

export interface TurnMark {
  turns: number;
  x: number;
}

export interface PadGeometry {
  height: number;
  viewHeight: number;
  marks: TurnMark[];
}

export function padGeometry(feel: Pick<MouseFeel, "cm360" | "mousepadWidthCm" | "mousepadHeightCm" | "turnsAcrossPad">): PadGeometry {
  const { cm360, mousepadWidthCm: padW, mousepadHeightCm: padH } = feel;
  const height = Math.min(MAX_HEIGHT, Math.max(MIN_HEIGHT, (PAD.width * padH) / padW));
  const marks: TurnMark[] = [];
  const count = Math.min(MAX_MARKS, Math.floor(feel.turnsAcrossPad));
  for (let turns = 1; turns <= count; turns += 1) {
    const x = PAD.left + ((turns * cm360) / padW) * PAD.width;
    if (x < PAD.left + PAD.width - EDGE_GAP) marks.push({ turns, x });
  }
  return { height, viewHeight: PAD.top + height + PAD.bottomSpace, marks };
}
