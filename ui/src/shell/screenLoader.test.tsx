import { act, cleanup, render, screen } from "@testing-library/react";
import { Suspense } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { QUIET_AFTER_INPUT_MS } from "../platform/pageQuiet";
import { loadWhenIdle, onDemand, type OnDemandScreen } from "./screenLoader";

const Hello = () => <h1>Hello</h1>;
afterEach(cleanup);
const visit = ({ Screen }: OnDemandScreen) =>
  render(
    <Suspense fallback={<p>waiting</p>}>
      <Screen />
    </Suspense>,
  );

it("draws a screen loaded beforehand in the render that opens it, without suspending", async () => {
  const importScreen = vi.fn(async () => ({ Hello }));
  const hello = onDemand(importScreen, "Hello");
  await loadWhenIdle([hello]);
  visit(hello);
  expect(screen.getByRole("heading").textContent).toBe("Hello");
  expect(screen.queryByText("waiting")).toBeNull();
  expect(importScreen).toHaveBeenCalledTimes(1);
});

it("loads on the visit when no load came first, and tries again after one that failed", async () => {
  const importScreen = vi
    .fn<() => Promise<{ Hello: typeof Hello }>>()
    .mockRejectedValueOnce(new Error("offline"))
    .mockResolvedValue({ Hello });
  const hello = onDemand(importScreen, "Hello");
  await loadWhenIdle([hello]);
  visit(hello);
  expect(screen.getByText("waiting")).toBeTruthy();
  await act(async () => {});
  expect(await screen.findByRole("heading")).toBeTruthy();
  expect(importScreen).toHaveBeenCalledTimes(2);
});

describe("loads ahead of need", () => {
  afterEach(() => vi.useRealTimers());
  const screenImport = () => vi.fn(async () => ({ Hello }));

  it("waits while a press is fresh", async () => {
    vi.useFakeTimers();
    const importScreen = screenImport();
    void loadWhenIdle([onDemand(importScreen, "Hello")]);
    window.dispatchEvent(new Event("pointerdown"));
    await vi.advanceTimersByTimeAsync(QUIET_AFTER_INPUT_MS - 100);
    expect(importScreen).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(200);
    expect(importScreen).toHaveBeenCalledTimes(1);
  });

  it("waits while a visit's load runs", async () => {
    vi.useFakeTimers();
    let visitLoaded: (module: { Hello: typeof Hello }) => void = () => {};
    const visited = onDemand(() => new Promise<{ Hello: typeof Hello }>((resolve) => (visitLoaded = resolve)), "Hello");
    visit(visited);
    const importScreen = screenImport();
    void loadWhenIdle([onDemand(importScreen, "Hello")]);
    await vi.advanceTimersByTimeAsync(QUIET_AFTER_INPUT_MS * 3);
    expect(importScreen).not.toHaveBeenCalled();
    await act(async () => visitLoaded({ Hello }));
    await vi.advanceTimersByTimeAsync(QUIET_AFTER_INPUT_MS);
    expect(importScreen).toHaveBeenCalledTimes(1);
  });
});
