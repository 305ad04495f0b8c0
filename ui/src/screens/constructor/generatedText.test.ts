// What the constructor writes and shows, byte for byte, for every preset the player can apply
// and for a real profile read from the game's files. The texts in golden/ were captured from a
// known-good build: a change that alters a generated line turns this red.
// @vitest-environment node

import { describe, expect, it } from "vitest";
import { listingLines } from "../../autoexec/autoexecLayout";
import { computeMouseFeel } from "../../mouse/computeMouseFeel";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../../stores/crosshairStore";
import { DEFAULT_GAME_SETTINGS } from "../../stores/gameSettingsStore";
import { realProfileState, type EditingState } from "../../stores/testing/realProfile";
import { compactCyanCrosshair, type AdviceChange } from "./advice/adviceChanges";
import { BASELINES, CONDITIONAL_RULES } from "./advice/setupAdviceRules";
import { buildAutoexec } from "./autoexec/buildAutoexec";
import { buildProfileFile, serializeProfile } from "./profile/profileFile";
import { POPULAR_PRESETS } from "./tabs/crosshair/crosshairChoices";
import { READY_PRESETS } from "./tabs/video/videoChoices";

const AT = new Date(2026, 11, 14, 10, 5, 33);
const EXPORTED_AT = new Date(Date.UTC(2026, 11, 14, 10, 5, 33, 120));

type State = EditingState;

const DEFAULTS: State = structuredClone({ ...DEFAULT_GAME_SETTINGS, crosshair: DEFAULT_CROSSHAIR_PARAMS });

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

const realSettings: State = realProfileState();

const CASES: ReadonlyArray<readonly [name: string, state: State]> = [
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
];

const block = (title: string, lines: readonly string[]) => [`== ${title}`, ...lines].join("\n");

function generatedText(state: State): string {
  const autoexec = buildAutoexec({ ...state, createdAt: AT });
  const profile = buildProfileFile({ ...state, binds: { W: "+forward", MOUSE1: "+attack" } }, EXPORTED_AT);
  return [
    block("autoexec.cfg", autoexec.lines),
    block("skipped", autoexec.skipped.map((entry) => `${entry.command} ${entry.status}`)),
    block("warnings", autoexec.warnings.map((entry) => entry.command)),
    block("hud listing", listingLines("hud", state.hud)),
    block("mouse listing", listingLines("mouse", state.mouse)),
    block("sound listing", listingLines("sound", state.sound)),
    block("game listing", listingLines("game", state.game)),
    block("profile file", [serializeProfile(profile)]),
    "",
  ].join("\n");
}

describe("generated config text", () => {
  for (const [name, state] of CASES) {
    it(`${name} stays as it was`, async () => {
      await expect(generatedText(state)).toMatchFileSnapshot(`./golden/${name}.txt`);
    });
  }

  it("reads the real profile's sections as they were", async () => {
    await expect(JSON.stringify(realSettings, null, 2) + "\n").toMatchFileSnapshot("./golden/real-profile-sections.json");
  });
});
