import { act, cleanup, render, screen } from "@testing-library/react";
import { Suspense } from "react";
import { afterEach, expect, it, vi } from "vitest";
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
