import { describe, expect, it } from "vitest";
import { CommandCatalogue } from "../../../autoexec/commandCatalogue";
import { DEFAULT_CROSSHAIR_PARAMS } from "../../../stores/crosshairStore";
import { DEFAULT_GAMEPLAY, DEFAULT_HUD, DEFAULT_MOUSE, DEFAULT_SOUND } from "../../../stores/gameSettings/sections";
import { russianDateTime } from "../../../format/russianDate";
import { buildAutoexec, rawAutoexecLines, type AutoexecSource } from "./buildAutoexec";

const AT = new Date(2026, 11, 14, 10, 5, 33);

const source = (changes: Partial<{ [K in keyof AutoexecSource]: Partial<AutoexecSource[K]> }> = {}): AutoexecSource => ({
  crosshair: { ...DEFAULT_CROSSHAIR_PARAMS, ...changes.crosshair },
  hud: { ...DEFAULT_HUD, ...changes.hud },
  mouse: { ...DEFAULT_MOUSE, ...changes.mouse },
  sound: { ...DEFAULT_SOUND, ...changes.sound },
  game: { ...DEFAULT_GAMEPLAY, ...changes.game },
  createdAt: AT,
});

const isActive = (line: string) => {
  const t = line.trim();
  return t !== "" && !t.startsWith("//") && !t.startsWith("echo");
};
const valueOf = (lines: string[], command: string) =>
  lines.find((line) => line.startsWith(`${command} `) || line.includes(`: ${command} `));

describe("buildAutoexec", () => {
  it("with the default stores writes 81 lines: 36 active, 20 skip comments, no beta commands", () => {
    const { lines, warnings, skipped } = buildAutoexec(source());
    expect(lines).toHaveLength(81);
    expect(lines.filter(isActive)).toHaveLength(36);
    expect(lines.filter((l) => l.startsWith("// skipped "))).toHaveLength(20);
    expect(warnings).toEqual([]);
    expect(skipped).toHaveLength(20);
    expect(lines.slice(0, 4)).toEqual([
      "// Varnholt - autoexec.cfg",
      "// Создан: 14.12.2026, 10:05:33",
      'echo ">>> Varnholt: loading config..."',
      "",
    ]);
    expect(lines.slice(-3)).toEqual([
      "",
      "// skipped workshop_unsafe: host_writeconfig // CS2 rejects this cvar from exec/workshop contexts; kept in app profile/preview only.",
      'echo ">>> Config loaded!"',
    ]);
    expect(lines).toContain('cl_crosshair_dynamic_maxdist_splitratio "0.35"');
    expect(lines).toContain('// skipped workshop_unsafe: rate "786432" // CS2 rejects this cvar from exec/workshop contexts; kept in app profile/preview only.');
  });

  it("emits every catalogue command, in catalogue order, when the custom colour is on", () => {
    const raw = rawAutoexecLines(source({ crosshair: { color: 5 } }));
    const commands = raw.filter(isActive).map((line) => line.split(" ")[0]);
    expect(commands).toEqual(CommandCatalogue.entries.map((e) => e.command));
    const { lines } = buildAutoexec(source({ crosshair: { color: 5 } }));
    expect(lines).toHaveLength(84);
    expect(lines.filter(isActive)).toHaveLength(39);
  });

  it.each([
    ["colour 5 writes the stored custom colour", { crosshair: { color: 5, colorR: 10, colorG: 20, colorB: 30 } }, ['cl_crosshaircolor_r "10"', 'cl_crosshaircolor_g "20"', 'cl_crosshaircolor_b "30"'], []],
    ["colour 5 without stored RGB writes 255/140/0", { crosshair: { color: 5, colorR: undefined, colorG: undefined, colorB: undefined } }, ['cl_crosshaircolor_r "255"', 'cl_crosshaircolor_g "140"', 'cl_crosshaircolor_b "0"'], []],
    ["another colour writes no RGB lines", { crosshair: { color: 2, colorR: 10 } }, ['cl_crosshaircolor "2"'], ["cl_crosshaircolor_r"]],
    ["hints off writes gameinstructor_enable 0", { game: { disableHints: true } }, ['gameinstructor_enable "0"'], []],
    ["hints on writes gameinstructor_enable 1", { game: { disableHints: false } }, ['gameinstructor_enable "1"'], []],
    ["switches are 1 or 0", { crosshair: { dot: true, outline: false }, hud: { radarRotate: false } }, ['cl_crosshairdot "1"', 'cl_crosshair_drawoutline "0"', 'cl_radar_rotate "0"'], []],
  ] as const)("%s", (_, changes, expected, absent) => {
    const raw = rawAutoexecLines(source(changes as Parameters<typeof source>[0]));
    for (const line of expected) expect(raw.some((l) => l.includes(line))).toBe(true);
    for (const command of absent) expect(raw.some((l) => l.startsWith(command))).toBe(false);
  });

  it("writes a value of the wrong kind as its default, and no quote or line break from any value", () => {
    const hostile = source({
      crosshair: { size: '2"\nquit' as unknown as number, gap: Number.NaN, dot: "yes" as unknown as boolean },
      hud: { scale: { x: 1 } as unknown as number },
    });
    const { lines } = buildAutoexec(hostile);
    expect(lines).toHaveLength(81);
    expect(valueOf(lines, "cl_crosshairsize")).toBe('cl_crosshairsize "2"');
    expect(valueOf(lines, "cl_crosshairgap")).toBe('cl_crosshairgap "0"');
    expect(valueOf(lines, "cl_crosshairdot")).toBe('cl_crosshairdot "0"');
    expect(valueOf(lines, "hud_scaling")).toBe('hud_scaling "0.85"');
    for (const line of lines) {
      expect(line).not.toMatch(/[\r\n]/);
      if (isActive(line)) expect(line).toMatch(/^[a-z0-9_]+( "[^"]*")?$/);
    }
  });

  it("holds no bind, viewmodel or video lines whatever the stores hold", () => {
    const lines = buildAutoexec({ ...source(), binds: { W: "+forward" }, video: {}, viewmodel: {} } as AutoexecSource).lines;
    expect(lines.some((l) => /bind|viewmodel|setting\.|mat_/.test(l))).toBe(false);
  });

  it("formats the creation time as the Russian locale does", () => {
    expect(russianDateTime(new Date(2026, 0, 2, 3, 4, 5))).toBe("02.01.2026, 03:04:05");
  });
});
