import { beforeEach, describe, expect, it } from "vitest";
import { DEFAULT_BINDS, useBindsStore } from "../../../stores/bindsStore";
import { DEFAULT_CROSSHAIR_PARAMS, useCrosshairStore } from "../../../stores/crosshairStore";
import { DEFAULT_GAME_SETTINGS, useGameSettingsStore } from "../../../stores/gameSettingsStore";
import { applyProfile, currentProfile } from "./applyProfile";
import { parseProfile, profileFileName, serializeProfile, type ImportedProfile } from "./profileFile";

const AT = new Date("2026-12-14T10:05:33.120Z");

function resetStores() {
  useCrosshairStore.setState({ params: { ...DEFAULT_CROSSHAIR_PARAMS } });
  useGameSettingsStore.setState(structuredClone(DEFAULT_GAME_SETTINGS));
  useBindsStore.setState({ binds: { ...DEFAULT_BINDS } });
}

const validDocument = () => JSON.parse(serializeProfile(currentProfile(AT)));

function parsed(text: string): ImportedProfile {
  const result = parseProfile(text);
  if (!result.ok) throw new Error(result.message);
  return result.profile;
}

describe("profile file", () => {
  beforeEach(resetStores);

  it("exports every store in the file's key order with a two-space indent", () => {
    useGameSettingsStore.getState().setHud("radarScale", 0.5);
    const text = serializeProfile(currentProfile(AT));
    const document = JSON.parse(text);
    expect(Object.keys(document)).toEqual(["version", "name", "created", "crosshair", "viewmodel", "hud", "mouse", "sound", "video", "game", "binds"]);
    expect(document).toMatchObject({ version: 1, name: "quenmar_2026-12-14", created: "2026-12-14T10:05:33.120Z" });
    expect(Object.keys(document.crosshair)).toEqual(Object.keys(DEFAULT_CROSSHAIR_PARAMS));
    expect(document.hud.radarScale).toBe(0.5);
    expect(text.split("\n")[1]).toBe('  "version": 1,');
  });

  it.each([
    ["quenmar_2026-12-14", "quenmar_2026-12-14.cs2profile.json"],
    ["Мой Профиль!", "____________.cs2profile.json"],
    ["A/b\\..", "a_b___.cs2profile.json"],
    ["", "profile.cs2profile.json"],
  ])("names the file for %j as %j", (name, file) => expect(profileFileName(name)).toBe(file));

  it("comes back the same after export, changes and import", () => {
    useCrosshairStore.getState().setParams({ ...DEFAULT_CROSSHAIR_PARAMS, size: 3.5, color: 5, colorR: 12 });
    useGameSettingsStore.getState().setMouse("myDpi", 1600);
    useGameSettingsStore.getState().setVideo("highDpi", true);
    useBindsStore.getState().setBinding("f", "+lookatweapon");
    const exported = serializeProfile(currentProfile(AT));
    resetStores();
    applyProfile(parsed(exported));
    expect(serializeProfile(currentProfile(AT))).toBe(exported);
    expect(useCrosshairStore.getState().params).toMatchObject({ size: 3.5, color: 5, colorR: 12 });
    expect(useBindsStore.getState().binds.F).toBe("+lookatweapon");
  });

  it.each([
    ["not JSON", "{", "Файл повреждён: невалидный JSON"],
    ["an array", "[]", "Неверный формат файла"],
    ["a number", "3", "Неверный формат файла"],
    ["version as text", JSON.stringify({ ...validDocument(), version: "1" }), "Неподдерживаемая версия профиля: 1"],
    ["version 2", JSON.stringify({ ...validDocument(), version: 2 }), "Неподдерживаемая версия профиля: 2"],
    ["no version", JSON.stringify({ ...validDocument(), version: undefined }), "Неподдерживаемая версия профиля: undefined"],
    ["binds null", JSON.stringify({ ...validDocument(), binds: null }), 'Профиль повреждён: отсутствует поле "binds"'],
    ["no hud", JSON.stringify({ ...validDocument(), hud: undefined }), 'Профиль повреждён: отсутствует поле "hud"'],
    ["video an array", JSON.stringify({ ...validDocument(), video: [] }), 'Профиль повреждён: отсутствует поле "video"'],
    ["first missing field named", JSON.stringify({ version: 1 }), 'Профиль повреждён: отсутствует поле "crosshair"'],
  ])("refuses %s", (_, text, message) => {
    expect(parseProfile(text)).toEqual({ ok: false, message });
  });

  it("a hud of only radarScale changes only the radar scale; the crosshair is replaced whole", () => {
    useCrosshairStore.getState().setParam("size", 7);
    useGameSettingsStore.getState().setHud("scale", 0.6);
    applyProfile(parsed(JSON.stringify({ ...validDocument(), crosshair: { gap: -2 }, hud: { radarScale: 0.8 } })));
    expect(useGameSettingsStore.getState().hud).toEqual(hudWith({ scale: 0.6, radarScale: 0.8 }));
    expect(useCrosshairStore.getState().params).toEqual({ ...DEFAULT_CROSSHAIR_PARAMS, gap: -2 });
  });

  it("keeps hostile values out of the stores: wrong kinds, quotes, line breaks and unknown fields", () => {
    useGameSettingsStore.getState().setMouse("sensitivity", 1.5);
    const hostile = {
      ...validDocument(),
      name: { evil: true },
      crosshair: { size: '2"\nquit', gap: null, dot: 1, style: 2, colorR: "255" },
      mouse: { sensitivity: "9\r\nexec x", mYaw: Number.MAX_VALUE, rawInput: "false", injected: 'x"y' },
      binds: { q: "lastinv", e: 5, r: { a: 1 }, 'w"\nbind x': "quit" },
    };
    const text = JSON.stringify(hostile).replace(/"sound":\{[^}]*\}/, '"sound":{"__proto__":{"polluted":1},"mixAhead":0.02}');
    const profile = parsed(text);
    expect(profile.name).toBe("");
    expect(profile.crosshair).toEqual({ ...DEFAULT_CROSSHAIR_PARAMS, style: 2 });
    expect(profile.sections.mouse).toEqual({ mYaw: Number.MAX_VALUE });
    expect(profile.binds).toEqual({ q: "lastinv", 'w"\nbind x': "quit" });

    expect(applyProfile(profile)).toEqual(['w"\nbind x']);
    const { mouse, sound } = useGameSettingsStore.getState();
    expect(mouse.sensitivity).toBe(1.5);
    expect(mouse.rawInput).toBe(true);
    expect(mouse).not.toHaveProperty("injected");
    expect(sound.mixAhead).toBe(0.02);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(useBindsStore.getState().binds).toMatchObject({ Q: "lastinv", E: "+use", R: "+reload" });
  });
});

function hudWith(changes: object) {
  return { ...DEFAULT_GAME_SETTINGS.hud, ...changes };
}
