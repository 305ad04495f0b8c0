// What the constructor writes and shows, byte for byte, for every preset the player can apply
// and for a real profile read from the game's files. The texts in golden/ were captured from a
// known-good build: a change that alters a generated line turns this red.
// @vitest-environment node

import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import type { CurrentConfig, ProPlayerSettings } from "../../bridge/types";
import { crosshairParamsFromConfig } from "../../stores/configImport/crosshairParamsFromConfig";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../../stores/crosshairStore";
import { settingsFromRaw, type GameSettings } from "../../stores/gameSettings/settingsFromRaw";
import { DEFAULT_GAME_SETTINGS } from "../../stores/gameSettingsStore";
import { applyImportSections, type ImportTarget } from "../pros/importer/applyImportSections";
import { ALL_SECTION_IDS } from "../pros/importer/importSections";
import { compactCyanCrosshair } from "./advice/adviceChanges";
import { computeMouseFeel } from "../../mouse/computeMouseFeel";
import type { AdviceChange } from "./advice/adviceChanges";
import { BASELINES, CONDITIONAL_RULES } from "./advice/setupAdviceRules";
import { buildAutoexec } from "./autoexec/buildAutoexec";
import { buildProfileFile, serializeProfile } from "./profile/profileFile";
import { gameListing, hudListing, mouseListing, soundListing } from "./tabs/configListings";
import { POPULAR_PRESETS } from "./tabs/crosshair/crosshairChoices";
import { READY_PRESETS } from "./tabs/video/videoChoices";

const AT = new Date(2026, 11, 14, 10, 5, 33);
const EXPORTED_AT = new Date(Date.UTC(2026, 11, 14, 10, 5, 33, 120));

interface State extends GameSettings {
  crosshair: CrosshairParams;
}

const DEFAULTS: State = structuredClone({ ...DEFAULT_GAME_SETTINGS, crosshair: DEFAULT_CROSSHAIR_PARAMS });

const REAL_PROFILE: CurrentConfig = JSON.parse(
  readFileSync(new URL("../../../../tests/fixtures/cs2-profile/answer.json", import.meta.url), "utf8"),
);

/** What a pro player's page gives, with the page's own labels. */
const PRO_PAGE: Pick<ProPlayerSettings, "raw_fields"> = {
  raw_fields: {
    cl_crosshairstyle: "4",
    cl_crosshairsize: "1.25",
    cl_crosshairgap: "-2.5",
    cl_crosshairthickness: "0.75",
    cl_crosshairdot: "0",
    cl_crosshaircolor: "5",
    cl_crosshaircolor_r: "40",
    cl_crosshaircolor_g: "220",
    cl_crosshaircolor_b: "180",
    cl_crosshairalpha: "245",
    cl_crosshair_drawoutline: "1",
    cl_crosshair_outlinethickness: "0.5",
    cl_crosshair_t: "0",
    cl_crosshairusealpha: "1",
    sensitivity: "1.35",
    zoom_sensitivity_ratio_mouse: "1.1",
    hud_scaling: "0.9",
    cl_hud_color: "Light Blue",
    cl_radar_always_centered: "No",
    cl_radar_rotate: "Yes",
    cl_radar_square_with_scoreboard: "Yes",
    cl_radar_hud_scale: "1.05",
    cl_radar_scale: "0.42",
    resolution: "1280 x 960",
    display_mode: "Fullscreen",
    aspect_ratio: "4:3",
    global_shadow_quality: "High",
    model_texture_detail: "Low",
    texture_filtering_mode: "Anisotropic 4x",
    shader_detail: "Medium",
    particle_detail: "Low",
    "multisampling_anti-aliasing_mode": "4x MSAA",
    wait_for_vertical_sync: "Disabled",
    nvidia_reflex_low_latency: "Enabled + Boost",
    max_fps: "500",
    fps_max_menu: "120",
    rate: "786432",
    cl_interp_ratio: "1",
    cl_autowepswitch: "0",
    cl_disablefreezecam: "1",
    gameinstructor_enable: "0",
    cl_teammate_colors_show: "1",
    cl_teamid_overhead_mode: "1",
    cl_show_observer_crosshair: "0",
    cl_sniper_delay_unscope: "1",
    cl_sanitize_player_names: "1",
    cl_deathnotices_show_numbers: "0",
    r_drawtracers_firstperson: "0",
    r_player_visibility_mode: "0",
  },
};

/** The pro import applied to a copy of the state; the setters it called, in order, beside it. */
function withProImport(state: State): { state: State; calls: string[] } {
  const next = structuredClone(state);
  const calls: string[] = [];
  const setter =
    <K extends keyof State>(section: K) =>
    (field: PropertyKey, value: unknown) => {
      calls.push(`${section}.${String(field)} = ${JSON.stringify(value)}`);
      (next[section] as unknown as Record<PropertyKey, unknown>)[field] = value;
    };
  const target = {
    setParam: setter("crosshair"),
    setMouse: setter("mouse"),
    setHud: setter("hud"),
    setVideo: setter("video"),
    setGame: setter("game"),
  } as ImportTarget;
  applyImportSections(PRO_PAGE, new Set(ALL_SECTION_IDS), target);
  return { state: next, calls: sortedWithinSections(calls) };
}

/** The order of the setters within one run of a section changes nothing; the order of the runs does. */
function sortedWithinSections(calls: string[]): string[] {
  const runs: string[][] = [];
  for (const call of calls) {
    const last = runs.at(-1);
    if (last && last[0].split(".")[0] === call.split(".")[0]) last.push(call);
    else runs.push([call]);
  }
  return runs.flatMap((run) => run.sort());
}

/** Every number moved off its default by a fraction and every switch flipped. */
function everythingChanged(): State {
  const state = structuredClone(DEFAULTS);
  for (const section of Object.values(state) as Record<string, number | boolean>[]) {
    Object.keys(section).forEach((field, index) => {
      const value = section[field];
      section[field] = typeof value === "boolean" ? !value : value + 0.125 * (index + 1);
    });
  }
  return state;
}

/** An advice card's fix made on the state it was offered for. */
function withFix(state: State, fix: (s: never) => AdviceChange[] | null): State {
  const next = structuredClone(state);
  const { viewmodel: _viewmodel, ...settings } = state;
  for (const change of fix({ ...settings, feel: computeMouseFeel(state.mouse) } as never) ?? []) {
    if (change.kind === "crosshair") next.crosshair = change.params;
    else (next[change.section] as unknown as Record<string, unknown>)[change.field as string] = change.value;
  }
  return next;
}

const withCrosshair = (fields: Partial<CrosshairParams>): State => ({ ...structuredClone(DEFAULTS), crosshair: { ...DEFAULTS.crosshair, ...fields } });

const realSettings: State = { ...settingsFromRaw(REAL_PROFILE.raw), crosshair: crosshairParamsFromConfig(REAL_PROFILE) };
const realWithPro = withProImport(realSettings);

const CASES: ReadonlyArray<readonly [name: string, state: State, calls?: string[]]> = [
  ["defaults", DEFAULTS],
  ["custom-colour", withCrosshair({ color: 5, colorR: 12, colorG: 200, colorB: 99 })],
  ...POPULAR_PRESETS.map((preset) => [`crosshair-${preset.id}`, { ...structuredClone(DEFAULTS), crosshair: preset.params }] as const),
  ["crosshair-compact-cyan", { ...structuredClone(DEFAULTS), crosshair: compactCyanCrosshair(DEFAULTS.crosshair) }],
  ...[...CONDITIONAL_RULES, ...Object.values(BASELINES)].flatMap((rule) =>
    rule.fix ? [[`advice-${rule.id}`, withFix(everythingChanged(), rule.fix)] as const] : [],
  ),
  ...READY_PRESETS.map((preset) => [`video-${preset.id}`, { ...structuredClone(DEFAULTS), video: { ...DEFAULTS.video, ...preset.settings } }] as const),
  ["everything-changed", everythingChanged()],
  ["wrong-kinds", { ...structuredClone(DEFAULTS), hud: { ...DEFAULTS.hud, radarScale: "big", showTargetId: 1 } as never, game: { ...DEFAULTS.game, fpsMax: null } as never }],
  ["real-profile", realSettings],
  ["real-profile-pro-import", realWithPro.state, realWithPro.calls],
];

const block = (title: string, lines: readonly string[]) => [`== ${title}`, ...lines].join("\n");

function generatedText(state: State, calls?: string[]): string {
  const autoexec = buildAutoexec({ ...state, createdAt: AT });
  const profile = buildProfileFile({ ...state, binds: { W: "+forward", MOUSE1: "+attack" } }, EXPORTED_AT);
  return [
    block("autoexec.cfg", autoexec.lines),
    block("skipped", autoexec.skipped.map((entry) => `${entry.command} ${entry.status}`)),
    block("warnings", autoexec.warnings.map((entry) => entry.command)),
    block("hud listing", hudListing(state.hud)),
    block("mouse listing", mouseListing(state.mouse)),
    block("sound listing", soundListing(state.sound)),
    block("game listing", gameListing(state.game)),
    ...(calls ? [block("pro import", calls)] : []),
    block("profile file", [serializeProfile(profile)]),
    "",
  ].join("\n");
}

describe("generated config text", () => {
  for (const [name, state, calls] of CASES) {
    it(`${name} stays as it was`, async () => {
      await expect(generatedText(state, calls)).toMatchFileSnapshot(`./golden/${name}.txt`);
    });
  }

  it("reads the real profile's sections as they were", async () => {
    await expect(JSON.stringify(realSettings, null, 2) + "\n").toMatchFileSnapshot("./golden/real-profile-sections.json");
  });
});
