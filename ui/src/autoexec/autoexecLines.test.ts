import { describe, expect, it } from "vitest";
import { CommandCatalogue } from "./commandCatalogue";
import { cvarLine, valueText } from "./cvarLine";
import { filterAutoexecLines } from "./filterAutoexecLines";

describe("value text", () => {
  it.each([
    [4, "4"],
    [0.35, "0.35"],
    [-2, "-2"],
    [0.022, "0.022"],
    [786432, "786432"],
    [2.5, "2.5"],
    [-0, "0"],
    [1e-7, "0.0000001"],
    [-1.5e-7, "-0.00000015"],
    [1e21, "1000000000000000000000"],
    [Number.NaN, "0"],
    [Number.POSITIVE_INFINITY, "0"],
    [true, "1"],
    [false, "0"],
  ])("%s is written as %s", (value, text) => expect(valueText(value)).toBe(text));

  it("never lets a quote or a line break of a value into the line", () => {
    expect(cvarLine("cl_crosshairsize", '2"\r\nquit "x')).toBe('cl_crosshairsize "2quit x"');
    expect(cvarLine("cl_crosshairsize", 2)).toBe('cl_crosshairsize "2"');
  });
});

describe("command catalogue", () => {
  it("holds 59 commands: 39 mvp, 17 workshop_unsafe, 2 removed, 1 legacy, each non-mvp with its reason", () => {
    const counts: Record<string, number> = {};
    for (const entry of CommandCatalogue.entries) {
      counts[entry.status] = (counts[entry.status] ?? 0) + 1;
      expect(entry.reason === undefined).toBe(entry.status === "mvp");
    }
    expect(counts).toEqual({ mvp: 39, workshop_unsafe: 17, removed: 2, legacy: 1 });
    expect(new Set(CommandCatalogue.entries.map((e) => e.command)).size).toBe(59);
  });
});

describe("filterAutoexecLines", () => {
  it("passes comments, echoes and blanks, comments out refused commands and drops unknown ones once", () => {
    const result = filterAutoexecLines([
      "// title",
      "  ",
      'echo "hi"',
      'cl_crosshairsize "2"',
      'cl_fixedcrosshairgap "3"',
      "host_writeconfig",
      'bogus_cmd "1"',
      'bogus_cmd "1"',
      '\tcl_interp_ratio\t"1"',
      'cl_fixedcrosshairgap "4"',
    ]);
    expect(result.lines).toEqual([
      "// title",
      "  ",
      'echo "hi"',
      'cl_crosshairsize "2"',
      '// skipped workshop_unsafe: cl_fixedcrosshairgap "3" // CS2 rejects this cvar from exec/workshop contexts; kept in app profile/preview only.',
      "// skipped workshop_unsafe: host_writeconfig // CS2 rejects this cvar from exec/workshop contexts; kept in app profile/preview only.",
      '// skipped legacy: \tcl_interp_ratio\t"1" // Networking interpolation tuning is legacy/sporadic in CS2 and should not be written by MVP autoexec.',
      '// skipped workshop_unsafe: cl_fixedcrosshairgap "4" // CS2 rejects this cvar from exec/workshop contexts; kept in app profile/preview only.',
    ]);
    expect(result.warnings).toEqual([
      { command: "bogus_cmd", status: "beta", reason: "Command is not in the desktop MVP whitelist." },
    ]);
    expect(result.skipped.map((e) => e.command)).toEqual(["cl_fixedcrosshairgap", "host_writeconfig", "cl_interp_ratio"]);
  });
});
