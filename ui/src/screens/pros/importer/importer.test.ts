import { describe, expect, it } from "vitest";
import { applyImportSections, type ImportTarget } from "./applyImportSections";
import { ALL_SECTION_IDS, IMPORT_SECTIONS, type ImportSectionId } from "./importSections";
import { previewEntries, sectionFieldCount, summaryParts } from "./importView";
import {
  ASPECT_RATIO,
  DISPLAY_MODE,
  hudColorIndex,
  labelValue,
  LOW_LATENCY,
  QUALITY,
  SHADOW_QUALITY,
  TEXTURE_FILTERING,
} from "./labelTables";

type Calls = Record<string, Record<string, unknown>>;

/** Applies to a recorder instead of the stores; answers what each setter got (last value wins). */
function applied(raw: Record<string, string>, sections: readonly ImportSectionId[] = ALL_SECTION_IDS) {
  const calls: Calls = { crosshair: {}, mouse: {}, hud: {}, video: {}, game: {} };
  const recorder = (section: string) => (field: string, value: unknown) => {
    calls[section][field] = value;
  };
  const target = {
    setParam: recorder("crosshair"),
    setMouse: recorder("mouse"),
    setHud: recorder("hud"),
    setVideo: recorder("video"),
    setGame: recorder("game"),
  } as unknown as ImportTarget;
  const words = applyImportSections({ raw_fields: raw }, new Set(sections), target);
  return { calls, words };
}

describe("import of a player page", () => {
  it("sets every crosshair parameter even from a page without crosshair fields, and lists each section", () => {
    const { calls, words } = applied({});
    expect(calls.crosshair).toEqual({
      style: 4, size: 2, gap: -3, thickness: 1, dot: false, color: 1, colorR: 255, colorG: 140, colorB: 0,
      alpha: 200, outline: false, outlineThickness: 1, tStyle: false, useAlpha: false,
    });
    expect([calls.mouse, calls.hud, calls.video, calls.game]).toEqual([{}, {}, {}, {}]);
    expect(words).toEqual(["прицел", "мышь", "HUD/радар", "видео/графика", "игровые"]);
    expect(applied({}, ["game", "mouse"]).words).toEqual(["мышь", "игровые"]);
  });

  it("reads each section's fields with the number, flag and label rules", () => {
    const cases: Array<[Record<string, string>, ImportSectionId[], string, Record<string, unknown>]> = [
      [{ sensitivity: "1.5", zoom_sensitivity_ratio_mouse: "x" }, ["mouse"], "mouse", { sensitivity: 1.5 }],
      [{ cl_hud_color: "3" }, ["hud"], "hud", { color: 3 }],
      [{ cl_hud_color: "Light Blue" }, ["hud"], "hud", { color: 2 }],
      [{ cl_hud_color: "12" }, ["hud"], "hud", { color: 0 }],
      [{ cl_hud_color: "" }, ["hud"], "hud", {}],
      [
        { hud_scaling: "0.9", cl_radar_scale: "0.4", cl_radar_rotate: "No", cl_radar_hud_scale: "1.1", cl_radar_always_centered: "1" },
        ["hud"],
        "hud",
        { scale: 0.9, radarScale: 0.4, radarRotate: false, radarIconScaleMin: 1.1, radarAlwaysCentered: true },
      ],
      [{ wait_for_vertical_sync: "Enabled" }, ["video"], "video", { vsync: 1 }],
      [{ wait_for_vertical_sync: "Disabled" }, ["video"], "video", { vsync: 0 }],
      [{ global_shadow_quality: "High" }, ["video"], "video", { shadowQuality: 3 }],
      [{ global_shadow_quality: "High " }, ["video"], "video", {}],
      [{ resolution: "1920 x 1080" }, ["video"], "video", { resWidth: 1920, resHeight: 1080 }],
      [{ resolution: "1920×1080" }, ["video"], "video", {}],
      [{ resolution: "0x1080" }, ["video"], "video", {}],
      [{ resolution: " 1280X960 " }, ["video"], "video", { resWidth: 1280, resHeight: 960 }],
      [{ resolution: "1600x900 (native)" }, ["video"], "video", {}],
      [{ resolution: "1600px x 900" }, ["video"], "video", {}],
      [{ resolution: "1920x1080x60" }, ["video"], "video", { resWidth: 1920, resHeight: 1080 }],
      [{ resolution: "1e3x900" }, ["video"], "video", {}],
      [
        {
          "multisampling_anti-aliasing_mode": "4x MSAA",
          multisampling_anti_aliasing_mode: "8x MSAA",
          texture_filtering_mode: "Anisotropic 16x",
          shader_detail: "Very High",
          particle_detail: "low",
          model_texture_detail: "Medium",
          nvidia_reflex_low_latency: "Enabled + Boost",
          display_mode: "Fullscreen Windowed",
          aspect_ratio: "16:10",
        },
        ["video"],
        "video",
        {
          msaaSamples: 4,
          textureFilterQuality: 5,
          shaderQuality: 3,
          particleDetail: 0,
          textureDetail: 1,
          lowLatency: 2,
          displayMode: 2,
          aspectRatioMode: 2,
        },
      ],
      [{ multisampling_anti_aliasing_mode: "2x MSAA" }, ["video"], "video", { msaaSamples: 2 }],
      [{ max_fps: "400" }, ["video", "game"], "game", { fpsMax: 400 }],
      [{ max_fps: "0" }, ["video"], "game", {}],
      [{ fps_max: "0", max_fps: "400" }, ["video", "game"], "game", { fpsMax: 0 }],
      [{ gameinstructor_enable: "1", cl_teammate_colors_show: "2" }, ["game"], "game", { disableHints: false, teammateColorsShow: false }],
      [
        { fps_max_menu: "60", rate: "786432", cl_interp_ratio: "1", cl_autowepswitch: "no", r_player_visibility_mode: "1 (on)" },
        ["game"],
        "game",
        { fpsMaxMenu: 60, rate: 786432, interpRatio: 1, autoWeaponSwitch: false, playerVisibilityMode: 1 },
      ],
    ];
    for (const [raw, sections, section, expected] of cases) {
      expect(applied(raw, sections).calls[section], JSON.stringify(raw)).toEqual(expected);
    }
  });

  it("looks page labels up lower-cased and untrimmed", () => {
    const cases: Array<[Parameters<typeof labelValue>[0], string, number | undefined]> = [
      [SHADOW_QUALITY, "Very High", 4],
      [SHADOW_QUALITY, "very low", 0],
      [QUALITY, "Very High", 3],
      [QUALITY, "ultra", undefined],
      [TEXTURE_FILTERING, "Bilinear", 0],
      [TEXTURE_FILTERING, "anisotropic 4x", 3],
      [LOW_LATENCY, "Enabled+Boost", 2],
      [LOW_LATENCY, "Disabled", 0],
      [DISPLAY_MODE, "Borderless", 2],
      [DISPLAY_MODE, "Windowed", 0],
      [DISPLAY_MODE, " fullscreen", undefined],
      [ASPECT_RATIO, "21:9", 3],
      [ASPECT_RATIO, "toString", undefined],
    ];
    for (const [table, text, value] of cases) expect(labelValue(table, text), text).toBe(value);
    expect(["", " 4 ", "9.6", "10.4", "11", "-1", "Team Color", "PINK", "Infinity", "mauve"].map(hudColorIndex)).toEqual([
      0, 4, 10, 0, 0, 0, 0, 10, 0, 0,
    ]);
  });

  it("counts, previews and summarises the fields the page has", () => {
    const raw = { dpi: "400", sensitivity: "2", resolution: "", max_fps: "400", cl_crosshairgap: "-2" };
    expect(IMPORT_SECTIONS.map((s) => sectionFieldCount(s, raw))).toEqual([1, 1, 0, 2, 1]);
    expect(previewEntries(raw, new Set(["video", "game"]))).toEqual([
      ["resolution", ""],
      ["max_fps", "400"],
    ]);
    // A switch reads one way, whatever word the page used.
    const switches = { cl_crosshairdot: "Yes", cl_crosshair_drawoutline: "false", cl_crosshair_t: "1", cl_crosshairusealpha: " No " };
    expect(previewEntries(switches, new Set(["crosshair"]))).toEqual([
      ["cl_crosshairdot", "1"],
      ["cl_crosshair_drawoutline", "0"],
      ["cl_crosshair_t", "1"],
      ["cl_crosshairusealpha", "0"],
    ]);
    expect(previewEntries(raw, new Set())).toEqual([]);
    expect(summaryParts({ ...raw, edpi: "800", aspect_ratio: "4:3" })).toEqual(["400 DPI", "sens 2", "eDPI 800", "4:3"]);
  });
});
