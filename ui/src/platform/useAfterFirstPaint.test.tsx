import { renderHook, waitFor } from "@testing-library/react";
import { expect, it } from "vitest";
import { useShownAfterFirstFrame } from "./useAfterFirstPaint";

it("holds a view's costly part back on its first showing only", async () => {
  const first = renderHook(() => useShownAfterFirstFrame("view"));
  expect(first.result.current).toBe(false);
  await waitFor(() => expect(first.result.current).toBe(true));
  first.unmount();

  const again = renderHook(() => useShownAfterFirstFrame("view"));
  expect(again.result.current).toBe(true);
  expect(renderHook(() => useShownAfterFirstFrame("other view")).result.current).toBe(false);
});
