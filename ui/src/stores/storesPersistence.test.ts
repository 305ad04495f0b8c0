import { beforeEach, describe, expect, it, vi } from "vitest";

beforeEach(() => {
  localStorage.clear();
  vi.resetModules();
});

const stored = (state: unknown, version: unknown = 0) => JSON.stringify({ state, version });

async function freshStores() {
  return {
    theme: (await import("./themeStore")).useThemeStore,
    binds: (await import("./bindsStore")).useBindsStore,
    crosshair: (await import("./crosshairStore")).useCrosshairStore,
    game: (await import("./gameSettingsStore")).useGameSettingsStore,
    labels: (await import("./profileLabelsStore")).useProfileLabelsStore,
  };
}

describe("reading local storage at page start", () => {
  it("overlays each game-settings section field by field on its defaults", async () => {
    localStorage.setItem(
      "game-settings-storage-v3",
      stored({ hud: { scale: 1.1, radarRotate: false }, mouse: { sensitivity: 1.25 }, extra: { x: 1 } }),
    );
    const { game } = await freshStores();
    const { hud, mouse, viewmodel } = game.getState();
    expect(hud).toMatchObject({ scale: 1.1, radarRotate: false, radarIconScaleMin: 0.6, showLoadout: true });
    expect(mouse).toMatchObject({ sensitivity: 1.25, zoomSensitivity: 1, myDpi: 800 });
    expect(viewmodel.fov).toBe(68);
    expect(game.getState()).not.toHaveProperty("extra");
    expect(game.persist.hasHydrated()).toBe(true);
  });

  it.each([
    ["another version", stored({ theme: "light" }, 1), true],
    ["a text that is not JSON", "{not json", false],
    ["a value of the wrong kind", stored({ theme: 7 }), true],
    ["a theme that does not exist", stored({ theme: "blue" }), true],
  ])("keeps the defaults for %s", async (_name, text, loaded) => {
    localStorage.setItem("theme-storage", text);
    const { theme } = await freshStores();
    expect(theme.getState().theme).toBe("dark");
    expect(theme.persist.hasHydrated()).toBe(loaded);
    expect(localStorage.getItem("theme-storage")).toBe(text);
  });

  it("replaces other stores' fields whole, fills missing record fields and drops ill-typed entries", async () => {
    localStorage.setItem("binds-storage", stored({ binds: { Q: "lastinv", F: 5, 'W"\nquit': "+jump" } }));
    localStorage.setItem(
      "crosshair-storage",
      stored({
        params: { size: 3.5, dot: "yes" },
        background: 2,
        favoriteProfiles: [
          { id: "custom-1", name: "A", createdAt: "2026-01-01T00:00:00.000Z", params: { gap: -2 } },
          { id: 5, name: "broken" },
        ],
      }),
    );
    const { binds, crosshair } = await freshStores();
    expect(binds.getState().binds).toEqual({ Q: "lastinv" });
    const state = crosshair.getState();
    expect(state.params).toMatchObject({ size: 3.5, dot: false, style: 4, alpha: 200 });
    expect(state.background).toBe(2);
    expect(state.favoriteProfiles).toHaveLength(1);
    expect(state.favoriteProfiles[0].params).toMatchObject({ gap: -2, size: 2 });
  });
});

describe("writing on every change", () => {
  it("writes exactly {state, version 0} with the data fields only", async () => {
    const { theme, labels } = await freshStores();
    theme.getState().setTheme("light");
    expect(localStorage.getItem("theme-storage")).toBe('{"state":{"theme":"light"},"version":0}');
    labels.getState().setLabel("7656", "  Main  ");
    expect(localStorage.getItem("steam-profile-labels-storage")).toBe(
      '{"state":{"labels":{"7656":"Main"}},"version":0}',
    );
  });

  it("loading writes nothing back", async () => {
    const text = stored({ binds: { q: "lastinv" } });
    localStorage.setItem("binds-storage", text);
    await freshStores();
    expect(localStorage.getItem("binds-storage")).toBe(text);
  });
});
