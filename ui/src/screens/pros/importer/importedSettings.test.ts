// What the pro import puts into the stores, from a page with every field it reads, over a real
// profile. The text in golden/ was captured from a known-good build.
// @vitest-environment node

import { describe, expect, it } from "vitest";
import type { ProPlayerSettings } from "../../../bridge/types";
import { realProfileState, type EditingState } from "../../../stores/testing/realProfile";
import { applyImportSections, type ImportTarget } from "./applyImportSections";
import { ALL_SECTION_IDS } from "./importSections";

type State = EditingState;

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

describe("the pro import", () => {
  it("sets the same values as it did", async () => {
    const { state, calls } = withProImport(realProfileState());
    const text = ["== setters", ...calls, "== stores", JSON.stringify(state, null, 2), ""].join("\n");
    await expect(text).toMatchFileSnapshot("./golden/real-profile-pro-import.txt");
  });
});
