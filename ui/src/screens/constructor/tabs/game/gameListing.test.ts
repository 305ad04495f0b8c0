import { describe, expect, it } from "vitest";
import { DEFAULT_GAMEPLAY } from "../../../../stores/gameSettings/sections";
import { listingLines } from "../../../../autoexec/autoexecLayout";
import { fpsText, rateCaption } from "./gameChoices";

describe("the game tab's listing", () => {
  it("reads line for line at the defaults", () => {
    expect(listingLines("game", { ...DEFAULT_GAMEPLAY })).toEqual([
      "// Производительность",
      'fps_max "400"',
      'fps_max_menu "30"',
      "",
      "// Сеть",
      '// skipped workshop_unsafe: rate "786432"',
      '// skipped legacy: cl_interp_ratio "1"',
      "",
      "// Геймплей",
      'cl_autowepswitch "0"',
      'cl_disablefreezecam "1"',
      '// skipped workshop_unsafe: gameinstructor_enable "0"',
      '// skipped workshop_unsafe: cl_teammate_colors_show "1"',
      'cl_deathnotices_show_numbers "1"',
      '// skipped workshop_unsafe: cl_teamid_overhead_mode "2"',
      '// skipped workshop_unsafe: cl_show_observer_crosshair "2"',
      '// skipped workshop_unsafe: cl_sniper_delay_unscope "0"',
      '// skipped workshop_unsafe: cl_sanitize_player_names "0"',
      "",
      "// Графика",
      '// skipped workshop_unsafe: r_drawtracers_firstperson "1"',
      '// skipped workshop_unsafe: r_player_visibility_mode "1"',
    ]);
  });

  it.each([
    [{ fpsMax: 0 }, 1, 'fps_max "0"'],
    [{ fpsMaxMenu: 240 }, 2, 'fps_max_menu "240"'],
    [{ rate: 196608 }, 5, '// skipped workshop_unsafe: rate "196608"'],
    [{ interpRatio: 2 }, 6, '// skipped legacy: cl_interp_ratio "2"'],
    [{ autoWeaponSwitch: true }, 9, 'cl_autowepswitch "1"'],
    [{ disableHints: false }, 11, '// skipped workshop_unsafe: gameinstructor_enable "1"'],
    [{ teamIdOverheadMode: 0 }, 14, '// skipped workshop_unsafe: cl_teamid_overhead_mode "0"'],
    [{ sanitizePlayerNames: true }, 17, '// skipped workshop_unsafe: cl_sanitize_player_names "1"'],
    [{ playerVisibilityMode: 0 }, 21, '// skipped workshop_unsafe: r_player_visibility_mode "0"'],
  ])("after %o line %i reads %s", (change, index, line) => {
    const listing = listingLines("game", { ...DEFAULT_GAMEPLAY, ...change });
    expect(listing[index]).toBe(line);
    expect(listing).toHaveLength(22);
  });

  it("captions the limits and rates by their value", () => {
    expect([0, 64, 400].map(fpsText)).toEqual(["∞", "64", "400"]);
    expect([196608, 262143, 262144, 524288, 786431, 786432, 1_000_000].map(rateCaption)).toEqual([
      "192K",
      "192K",
      "256K",
      "512K",
      "512K",
      "MAX",
      "MAX",
    ]);
  });
});
