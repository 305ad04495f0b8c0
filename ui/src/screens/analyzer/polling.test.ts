import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { startPolling } from "./polling";

let hidden = false;
const setHidden = (value: boolean) => {
  hidden = value;
  document.dispatchEvent(new Event("visibilitychange"));
};

beforeEach(() => {
  vi.useFakeTimers();
  hidden = false;
  vi.spyOn(document, "hidden", "get").mockImplementation(() => hidden);
});
afterEach(() => vi.useRealTimers());

function deferredTicks() {
  const pending: (() => void)[] = [];
  const tick = vi.fn(() => new Promise<void>((resolve) => pending.push(resolve)));
  const finishAll = async () => {
    pending.splice(0).forEach((resolve) => resolve());
    await vi.advanceTimersByTimeAsync(0);
  };
  return { tick, finishAll };
}

describe("polling", () => {
  it("ticks at once, then every interval, skipping ticks while one is in flight", async () => {
    const { tick, finishAll } = deferredTicks();
    const stop = startPolling(tick, 1000);
    expect(tick).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(3000);
    expect(tick).toHaveBeenCalledTimes(1);
    await finishAll();
    await vi.advanceTimersByTimeAsync(1000);
    expect(tick).toHaveBeenCalledTimes(2);
    stop();
    await finishAll();
    await vi.advanceTimersByTimeAsync(5000);
    expect(tick).toHaveBeenCalledTimes(2);
  });

  it("a failed tick does not stop the polling", async () => {
    const tick = vi.fn().mockRejectedValueOnce("boom").mockResolvedValue(undefined);
    const stop = startPolling(tick, 1000);
    await vi.advanceTimersByTimeAsync(1000);
    expect(tick).toHaveBeenCalledTimes(2);
    stop();
  });

  it("pauses while the page is hidden and ticks at once when it is shown again", async () => {
    const tick = vi.fn().mockResolvedValue(undefined);
    const stop = startPolling(tick, 1000);
    setHidden(true);
    await vi.advanceTimersByTimeAsync(5000);
    expect(tick).toHaveBeenCalledTimes(1);
    setHidden(false);
    expect(tick).toHaveBeenCalledTimes(2);
    stop();
    setHidden(true);
    setHidden(false);
    expect(tick).toHaveBeenCalledTimes(2);
  });

  it("keeps ticking while hidden when asked to", async () => {
    const tick = vi.fn().mockResolvedValue(undefined);
    let recording = true;
    const stop = startPolling(tick, 1000, { keepWhileHidden: () => recording });
    setHidden(true);
    await vi.advanceTimersByTimeAsync(2000);
    expect(tick).toHaveBeenCalledTimes(3);
    recording = false;
    await vi.advanceTimersByTimeAsync(2000);
    expect(tick).toHaveBeenCalledTimes(3);
    stop();
  });
});
