import { describe, expect, it } from "vitest";
import type { Monitor } from "../bridge/host";
import { fittedWindowSize, logicalWorkArea } from "./windowFit";

function monitor(width: number, height: number, scaleFactor: number): Monitor {
  return {
    name: "test",
    scaleFactor,
    position: { x: 0, y: 0 },
    size: { width, height },
    workArea: { position: { x: 0, y: 0 }, size: { width, height } },
  };
}

describe("window fit", () => {
  it.each([
    ["1920x1040 at scale 1", monitor(1920, 1040, 1), { width: 1360, height: 860 }],
    ["1920x1040 at scale 1.5", monitor(1920, 1040, 1.5), { width: 1232, height: 645 }],
    ["scale 0 counts as 1", monitor(1920, 1040, 0), { width: 1360, height: 860 }],
    ["tiny work area keeps the minimum", monitor(1000, 500, 1), { width: 1120, height: 600 }],
    ["just under the clamp", monitor(1167, 647, 1), { width: 1120, height: 600 }],
    ["no monitor information", null, { width: 1312, height: 812 }],
  ])("%s", (_name, mon, expected) => {
    expect(fittedWindowSize(logicalWorkArea(mon))).toEqual(expected);
  });
});
