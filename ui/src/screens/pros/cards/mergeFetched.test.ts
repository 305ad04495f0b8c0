import { describe, expect, it } from "vitest";
import type { ProPlayerSettings } from "../../../bridge/types";
import { sampleProPlayer } from "../../../../fake-host/samples/prosettings.mjs";
import { BUILTIN_PRO_CARDS } from "./builtinCards";
import { localeDateTime } from "../../../format/localeDateTime";
import { mergeFetchedIntoCard } from "./mergeFetched";
import { readRefreshNote } from "./refreshNote";

const NOW = new Date(2026, 11, 16, 1, 2, 3);
const base = BUILTIN_PRO_CARDS[0];

/** A record that gives nothing but what a case sets. */
function record(fields: Partial<ProPlayerSettings> = {}): ProPlayerSettings {
  const empty = Object.fromEntries(Object.keys(sampleProPlayer("")).map((key) => [key, null])) as unknown as ProPlayerSettings;
  return { ...empty, player_name: "x", team: "", source_url: "https://prosettings.example/players/kestrun/", raw_fields: {}, ...fields };
}
const merge = (fields: Partial<ProPlayerSettings>) => mergeFetchedIntoCard(base, record(fields), "prosettings.example", NOW);

describe("mergeFetchedIntoCard", () => {
  it("marks the card refreshed, keeps what the page does not give and adds the refresh note first", () => {
    const merged = merge({});
    expect(merged.settingsUpdatedAt).toBe(NOW.toISOString());
    expect(merged.sourceUrl).toBe("https://prosettings.example/players/kestrun/");
    expect({ ...merged, settingsUpdatedAt: undefined, sourceUrl: undefined, notable: [] }).toEqual({
      ...base,
      settingsUpdatedAt: undefined,
      sourceUrl: undefined,
      notable: [],
    });
    expect(merged.notable).toEqual(["Обновлено с prosettings.example: 16.12.2026, 01:02:03", ...base.notable]);
    // A second refresh replaces the note rather than adding another.
    const again = mergeFetchedIntoCard({ ...base, notable: merged.notable }, record(), "prosettings.example", NOW);
    expect(again.notable).toEqual(merged.notable);
  });

  it("keeps the refresh time readable, so the note can be written in either language", () => {
    const note = merge({}).notable[0];
    const refresh = readRefreshNote(note);
    expect(refresh).toEqual({ site: "prosettings.example", at: NOW });
    expect(localeDateTime(NOW, "ru-RU")).toBe("16.12.2026, 01:02:03");
    expect(localeDateTime(NOW, "en-US")).toBe("12/16/2026, 01:02:03 AM");
    for (const other of [base.notable[0], "Обновлено с x: 16.12.2026", "Обновлено с x: 99.99.2026, 01:02:03"]) {
      expect(readRefreshNote(other), other).toBeNull();
    }
  });

  it("takes the fetched team unless it is empty, a placeholder or longer than 40 characters", () => {
    const cases: Array<[string, string]> = [
      ["  Quiet Engine ", "Quiet Engine"],
      ["Unknown", base.team],
      ["Team", base.team],
      ["ProSettings", base.team],
      ["CS2 Settings Hub", base.team],
      ["a".repeat(41), base.team],
      ["a".repeat(40), "a".repeat(40)],
      ["", base.team],
    ];
    for (const [team, shown] of cases) expect(merge({ team }).team, team).toBe(shown);
  });

  it("prefers the record's typed fields, then the raw cells, then the card", () => {
    const cases: Array<[Partial<ProPlayerSettings>, (m: ReturnType<typeof merge>) => unknown, unknown]> = [
      [{ crosshair_style: 2, raw_fields: { cl_crosshairstyle: "legacy" } }, (m) => m.crosshair.style, 2],
      [{ raw_fields: { cl_crosshairstyle: "legacy" } }, (m) => m.crosshair.style, 5],
      [{ raw_fields: { cl_crosshairstyle: "" } }, (m) => m.crosshair.style, 4],
      [{ raw_fields: { cl_crosshairgap: "0" } }, (m) => m.crosshair.gap, 0],
      [{ raw_fields: { cl_crosshairgap: "wide" } }, (m) => m.crosshair.gap, base.crosshair.gap],
      [{ raw_fields: { cl_crosshairdot: "Yes" } }, (m) => m.crosshair.dot, true],
      [{ crosshair_dot: false, raw_fields: { cl_crosshairdot: "Yes" } }, (m) => m.crosshair.dot, false],
      [{ raw_fields: { cl_crosshaircolor: "Cyan" } }, (m) => m.crosshair.color, 4],
      [{ raw_fields: { cl_crosshaircolor_r: "12" } }, (m) => m.crosshair.colorR, 12],
      [{}, (m) => "colorR" in m.crosshair, false],
      [{ crosshair_share_code: "CSGO-abcde-fghij" }, (m) => m.crosshair.shareCode, "CSGO-abcde-fghij"],
      [{ dpi: 800, raw_fields: { dpi: "1600" } }, (m) => m.mouse.dpi, 800],
      [{ raw_fields: { dpi: "1600 DPI", hz: "4000Hz" } }, (m) => [m.mouse.dpi, m.mouse.pollingRate], [1600, 4000]],
      [{ raw_fields: { sensitivity: "Infinity" } }, (m) => m.mouse.sensitivity, base.mouse.sensitivity],
      [{ raw_fields: { zoom_sensitivity_ratio_mouse: "0.9" } }, (m) => m.mouse.zoomSensitivity, 0.9],
      [{ raw_fields: { resolution: "1920 X 1080" } }, (m) => [m.video.resolutionW, m.video.resolutionH], [1920, 1080]],
      [{ raw_fields: { resolution: "1920×1080" } }, (m) => [m.video.resolutionW, m.video.resolutionH], [1280, 960]],
      [{ resolution_w: 1600, resolution_h: 900, raw_fields: { resolution: "1920×1080" } }, (m) => m.video.resolutionW, 1600],
      [{ aspect_ratio: "16:10", raw_fields: { aspect_ratio: "4:3" } }, (m) => m.video.aspectRatio, "16:10"],
      [{ raw_fields: { display_mode: "Windowed" } }, (m) => m.video.displayMode, "Windowed"],
      [{ raw_fields: { global_shadow_quality: "High" } }, (m) => m.video.shadows, "High"],
      [{ raw_fields: { global_shadow_quality: "Ultra" } }, (m) => m.video.shadows, "Very Low"],
      [{ raw_fields: { model_texture_detail: "Very High" } }, (m) => m.video.textures, "High"],
      [{ raw_fields: { multisampling_anti_aliasing_mode: "4x MSAA" } }, (m) => m.video.msaa, true],
      [{ raw_fields: { "multisampling_anti-aliasing_mode": "8x MSAA" } }, (m) => m.video.msaa, true],
      [{ raw_fields: { "multisampling_anti-aliasing_mode": "CMAA" } }, (m) => m.video.msaa, false],
      [{ raw_fields: { wait_for_vertical_sync: "Enabled" } }, (m) => m.video.vsync, true],
    ];
    for (const [fields, read, value] of cases) expect(read(merge(fields)), JSON.stringify(fields)).toEqual(value);
  });
});
