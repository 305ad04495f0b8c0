import { afterEach, describe, expect, it, vi } from "vitest";
import { CHOOSER_CANCEL_MS, pickProfileFile } from "./profileTransfer";

const openedInput = () => document.querySelector<HTMLInputElement>('input[type="file"]')!;

describe("pickProfileFile", () => {
  afterEach(() => vi.useRealTimers());

  it("reads the chosen file as text and takes its input out of the page", async () => {
    vi.spyOn(HTMLInputElement.prototype, "click").mockImplementation(() => {});
    const picked = pickProfileFile();
    const input = openedInput();
    expect(input.accept).toBe(".json");
    Object.defineProperty(input, "files", { value: [new File(['{"version":1}'], "p.json")] });
    input.dispatchEvent(new Event("change"));
    await expect(picked).resolves.toBe('{"version":1}');
    expect(document.querySelector('input[type="file"]')).toBeNull();
  });

  it("fails with no file chosen, and ends silently when the window regains focus without a choice", async () => {
    vi.useFakeTimers();
    vi.spyOn(HTMLInputElement.prototype, "click").mockImplementation(() => {});
    const empty = pickProfileFile();
    const input = openedInput();
    Object.defineProperty(input, "files", { value: [] });
    input.dispatchEvent(new Event("change"));
    await expect(empty).rejects.toThrow("Файл не выбран");

    const cancelled = pickProfileFile();
    window.dispatchEvent(new Event("focus"));
    vi.advanceTimersByTime(CHOOSER_CANCEL_MS - 1);
    const outcome = vi.fn();
    cancelled.then(outcome, (error: Error) => outcome(error.message));
    await Promise.resolve();
    expect(outcome).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    await vi.waitFor(() => expect(outcome).toHaveBeenCalledWith(""));
  });
});
