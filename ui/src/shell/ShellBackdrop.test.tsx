import { act, render, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { HostInternals, HostWindow } from "../bridge/host";

afterEach(() => {
  delete window.__VARNHOLT_HOST__;
});

async function freshBackdrop() {
  vi.resetModules();
  return {
    ShellBackdrop: (await import("./ShellBackdrop")).ShellBackdrop,
    fit: (await import("./fitWindowToWorkArea")).fitWindowToWorkArea,
  };
}

const viewBox = (container: HTMLElement) => container.querySelector("svg")?.getAttribute("viewBox");

describe("ShellBackdrop", () => {
  it("draws a hidden window's page, which has no size yet, for the size the window is shown at", async () => {
    vi.stubGlobal("innerWidth", 0);
    vi.stubGlobal("innerHeight", 0);
    const win = {
      currentMonitor: async () => ({
        name: "eDP-1",
        scaleFactor: 1,
        position: { x: 0, y: 0 },
        size: { width: 1280, height: 720 },
        workArea: { position: { x: 0, y: 0 }, size: { width: 1280, height: 700 } },
      }),
      setSize: async () => null,
      center: async () => null,
      show: async () => null,
    } as unknown as HostWindow;
    window.__VARNHOLT_HOST__ = { currentWindow: () => win } as unknown as HostInternals;
    const { ShellBackdrop, fit } = await freshBackdrop();
    expect(viewBox(render(<ShellBackdrop />).container)).toBe("0 0 1360 860");
    await fit();
    expect(viewBox(render(<ShellBackdrop />).container)).toBe("0 0 1232 652");
  });

  it("is drawn again when the window takes another size", async () => {
    vi.stubGlobal("innerWidth", 1360);
    vi.stubGlobal("innerHeight", 860);
    const { ShellBackdrop } = await freshBackdrop();
    const { container } = render(<ShellBackdrop />);
    expect(viewBox(container)).toBe("0 0 1360 860");
    vi.stubGlobal("innerWidth", 1200);
    act(() => void window.dispatchEvent(new Event("resize")));
    await waitFor(() => expect(viewBox(container)).toBe("0 0 1200 860"));
  });
});
