import { describe, expect, it } from "vitest";
import type { OptimizationStatus } from "../../bridge/types";
import { effectShare, formatBackupTime, isTweakInEffect } from "./effectShare";
import { OPTIMIZER_TWEAKS } from "./optimizerTweaks";

// A fresh system: nothing applied, hardware scheduling on.
const fresh: OptimizationStatus = Object.fromEntries(
  OPTIMIZER_TWEAKS.map(({ key }) => [key, key === "hardware_accelerated_gpu_scheduling"]),
) as unknown as OptimizationStatus;

/** A status with the first n cards of the table in effect. */
function withInEffect(n: number): OptimizationStatus {
  const status = { ...fresh };
  for (const { key } of OPTIMIZER_TWEAKS.slice(0, n)) status[key] = key !== "hardware_accelerated_gpu_scheduling";
  return status;
}

describe("share of tweaks in effect", () => {
  it.each([
    [0, 0, "#ef4444", "Большинство источников фризов не устранены"],
    [6, 43, "#ef4444", "Большинство источников фризов не устранены"],
    [7, 50, "#eab308", "Есть незакрытые источники фризов"],
    [11, 79, "#eab308", "Есть незакрытые источники фризов"],
    [12, 86, "#22c55e", "Система хорошо оптимизирована для CS2"],
    [14, 100, "#22c55e", "Система хорошо оптимизирована для CS2"],
  ])("%i cards in effect give %i %%", (n, percent, colour, verdict) => {
    expect(effectShare(withInEffect(n))).toEqual({ inEffect: n, total: 14, percent, colour, verdict });
  });

  it("counts the scheduling card when hardware scheduling is off, and nothing without a status", () => {
    expect(isTweakInEffect("hardware_accelerated_gpu_scheduling", fresh)).toBe(false);
    expect(isTweakInEffect("hardware_accelerated_gpu_scheduling", { ...fresh, hardware_accelerated_gpu_scheduling: false })).toBe(true);
    expect(effectShare({ ...fresh, hardware_accelerated_gpu_scheduling: false }).inEffect).toBe(1);
    expect(isTweakInEffect("hardware_accelerated_gpu_scheduling", null)).toBe(false);
    expect(effectShare(null).inEffect).toBe(0);
  });
});

it("writes a rollback time as local day, month, hour and minute without the year", () => {
  const local = new Date(2026, 0, 5, 7, 3).getTime() / 1000;
  expect(formatBackupTime(local)).toBe("05.01, 07:03");
});
