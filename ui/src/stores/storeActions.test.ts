import { beforeEach, describe, expect, it, vi } from "vitest";
import { DEFAULT_BINDS, useBindsStore } from "./bindsStore";
import { DEFAULT_CROSSHAIR_PARAMS, useCrosshairStore } from "./crosshairStore";
import { useProfileLabelsStore } from "./profileLabelsStore";

beforeEach(() => {
  localStorage.clear();
  useBindsStore.getState().reset();
  useCrosshairStore.setState({ params: { ...DEFAULT_CROSSHAIR_PARAMS }, background: 0, favoriteProfiles: [] });
  useProfileLabelsStore.setState({ labels: {} });
});

describe("BindsStore", () => {
  it("upper-cases keys and reports commands bound to several keys", () => {
    const binds = useBindsStore.getState();
    binds.setBinding("w", "+forward");
    expect(Object.keys(useBindsStore.getState().binds).filter((k) => k.toLowerCase() === "w")).toEqual(["W"]);
    binds.setBinding("mwheeldown", "+jump");
    binds.setBinding("f", "+attack");
    expect(useBindsStore.getState().getConflicts()).toEqual({
      "+jump": ["SPACE", "MWHEELDOWN"],
      "+attack": ["MOUSE1", "F"],
    });
    binds.removeBinding("mwheeldown");
    expect(useBindsStore.getState().binds).not.toHaveProperty("MWHEELDOWN");
  });

  it("imports over the current binds or replaces them", () => {
    useBindsStore.getState().importBinds({ q: "lastinv" });
    expect(useBindsStore.getState().binds).toEqual({ ...DEFAULT_BINDS, Q: "lastinv" });
    useBindsStore.getState().replaceBinds({ q: "lastinv" });
    expect(useBindsStore.getState().binds).toEqual({ Q: "lastinv" });
    useBindsStore.getState().reset();
    expect(Object.keys(useBindsStore.getState().binds)).toHaveLength(16);
  });

  it("refuses key names that are not plain, keeping the rest of the map", () => {
    const store = useBindsStore.getState();
    const unplain = ["", "MOUSE 1", 'W"', "F\n", "A\u0007", "K".repeat(33)];
    for (const key of unplain) expect(store.setBinding(key, "+jump")).toBe(false);
    expect(store.setBinding("K".repeat(32), "+jump")).toBe(true);
    expect(store.importBinds({ ...Object.fromEntries(unplain.map((key) => [key, "x"])), "\\": "+use" })).toEqual(unplain);
    expect(store.replaceBinds({ 'Q"': "x", q: "lastinv" })).toEqual(['Q"']);
    expect(useBindsStore.getState().binds).toEqual({ Q: "lastinv" });
  });
});

describe("CrosshairStore favourites", () => {
  it("keeps the newest 20 and names a blank name by the count", () => {
    vi.useFakeTimers();
    const store = useCrosshairStore.getState();
    for (let i = 1; i <= 20; i++) {
      vi.setSystemTime(1_700_000_000_000 + i);
      store.saveFavoriteProfile(`fav ${i}`);
    }
    vi.setSystemTime(1_700_000_000_021);
    store.saveFavoriteProfile("   ");
    const favorites = useCrosshairStore.getState().favoriteProfiles;
    expect(favorites).toHaveLength(20);
    expect(favorites[0]).toMatchObject({ id: "custom-1700000000021", name: "Прицел 21" });
    expect(favorites.at(-1)?.name).toBe("fav 2");
    store.removeFavoriteProfile("custom-1700000000021");
    expect(useCrosshairStore.getState().favoriteProfiles[0].name).toBe("fav 20");
    vi.useRealTimers();
  });

  it("reset restores the params only", () => {
    const store = useCrosshairStore.getState();
    store.setParam("size", 5);
    store.setBackground(3);
    store.saveFavoriteProfile("x");
    store.reset();
    const state = useCrosshairStore.getState();
    expect([state.params.size, state.background, state.favoriteProfiles.length]).toEqual([2, 3, 1]);
  });
});

describe("ProfileLabelsStore", () => {
  it("trims, cuts at 48 characters and removes on an empty label", () => {
    const { setLabel } = useProfileLabelsStore.getState();
    setLabel("1", "x".repeat(60));
    expect(useProfileLabelsStore.getState().labels["1"]).toBe("x".repeat(48));
    setLabel("1", "   ");
    expect(useProfileLabelsStore.getState().labels).toEqual({});
  });
});
