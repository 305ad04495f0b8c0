import { describe, expect, it } from "vitest";
import { DEFAULT_BINDS } from "../../stores/bindsStore";
import { normalizeBindAction, normalizeBindKey } from "./bindText";
import { buildBindBlock } from "./buildBindBlock";
import { categorizeBind } from "./categorizeBind";
import { BIND_PRESETS } from "./data/bindPresets";
import { keyNameFromCode } from "./keyCapture";
import { validateBinds } from "./validateBinds";

describe("normalising keys and commands", () => {
  it.each([
    ["MOUSE1", "mouse1"],
    ["  KP_End ", "kp_end"],
    ["\\", "\\"],
    ["", ""],
  ])("key %j becomes %j", (key, normalised) => expect(normalizeBindKey(key)).toBe(normalised));

  it.each([
    ["  +jump  ", "+jump"],
    ["buy   vest \t helm", "buy vest helm"],
    ["+speed;r_cleardecals", "+speed;r_cleardecals"],
    ["   ", ""],
  ])("command %j becomes %j", (command, normalised) => expect(normalizeBindAction(command)).toBe(normalised));
});

describe("categorizeBind", () => {
  it.each([
    ["+forward", "movement"],
    ["+left", "movement"],
    ["+right", "movement"],
    ["+moveleft", "movement"],
    ["+moveright", "movement"],
    ["+jumpthrow", "movement"],
    ["+speed;r_cleardecals", "movement"],
    ["+ATTACK2", "attack"],
    ["drop", "attack"],
    ["slot10", "grenade"],
    ["slot1", "misc"],
    ["messagemode2", "comm"],
    ["+showscores", "comm"],
    ["player_ping", "utility"],
    ["teammenu", "utility"],
    ["cancelselect", "misc"],
    ["cl_crosshairsize 1000", "misc"],
  ])("%j is %s", (command, category) => expect(categorizeBind(command)).toBe(category));
});

describe("key capture names", () => {
  it.each([
    ["KeyW", "W"],
    ["Digit1", "1"],
    ["Numpad7", "KP_7"],
    ["NumpadAdd", "KP_ADD"],
    ["BracketLeft", "BRACKETLEFT"],
    ["Semicolon", "SEMICOLON"],
    ["CapsLock", "CAPSLOCK"],
    ["Space", "SPACE"],
    ["ControlRight", "RCTRL"],
    ["AltLeft", "ALT"],
    ["Delete", "DEL"],
    ["PageDown", "PGDN"],
    ["F11", "F11"],
    ["ArrowLeft", "LEFTARROW"],
    ["Backslash", "BACKSLASH"],
    ["", ""],
  ])("%j gives %j", (code, name) => expect(keyNameFromCode(code)).toBe(name));
});

const messages = (binds: Record<string, string>, aliases: string[] = []) =>
  validateBinds(binds, aliases).map(({ severity, kind, message }) => [severity, kind, message]);

describe("validateBinds", () => {
  it("reports each kind of finding with its message, in order", () => {
    expect(
      messages(
        { F1: "  ", F2: "exec autoexec", F3: "+speed;r_cleardecals", F4: "alias x; cl_righthand 1", F5: "switchhands", F6: "switchhands" },
        ['alias "+a" "exec b"', 'alias "+c" "+jump"'],
      ),
    ).toEqual([
      ["error", "empty_action", "f1: empty bind command"],
      ["warning", "dangerous_command", "f2: command contains exec/alias/unbind/quit style token"],
      ["warning", "unsupported_command", "f3: command contains legacy CS:GO token that CS2 may ignore"],
      ["warning", "dangerous_command", "f4: command contains exec/alias/unbind/quit style token"],
      ["warning", "unsupported_command", "f4: command contains legacy CS:GO token that CS2 may ignore"],
      ["warning", "duplicate_action", 'f5, f6 all run "switchhands"'],
      ["warning", "dangerous_alias", 'Alias line contains a dangerous token: alias "+a" "exec b"'],
    ]);
  });

  it.each([
    ["+exec", true],
    ["EXEC cfg", true],
    ["say quit;", true],
    ["autoexec", false],
    ["exec_x", false],
    ["quitting", false],
    ["x;DISCONNECT", true],
  ])("whole word tokens: %j dangerous %s", (command, dangerous) => {
    expect(validateBinds({ K: command }, []).some((issue) => issue.kind === "dangerous_command")).toBe(dangerous);
  });

  it("counts duplicates after normalising, unlike the store's conflicts", () => {
    const issues = validateBinds({ F2: "buy  vest", F3: " buy vest", F4: "Buy vest" }, []);
    expect(issues.map((issue) => issue.keys)).toEqual([["f2", "f3"]]);
  });

  it.each([
    ['say "hi"', "W"],
    ["say hi\nquit", "W"],
    ["say\rhi", "W"],
    ["a\u0000b", "W"],
    ["+jump", 'W"'],
    ["+jump", "W\u001b"],
  ])("a command %j or key %j that cannot be written unescaped is an error", (command, key) => {
    const [issue] = validateBinds({ [key]: command }, []);
    expect([issue.severity, issue.kind]).toEqual(["error", "unwritable_text"]);
  });
});

describe("buildBindBlock", () => {
  it("writes the sixteen defaults sorted by key after the header and an empty line", () => {
    const block = buildBindBlock(DEFAULT_BINDS, []);
    expect(block.lines.slice(0, 3)).toEqual([
      "// Binds - Varnholt",
      "// Review this block before writing: it replaces autoexec.cfg through the desktop writer.",
      "",
    ]);
    expect(block.lines.slice(3).map((line) => line.split('"')[1])).toEqual(
      ["a", "b", "ctrl", "d", "e", "escape", "g", "m", "mouse1", "mouse2", "r", "s", "shift", "space", "tab", "w"],
    );
    expect(block.lines).toContain('bind "mouse1" "+attack"');
    expect([block.bindCount, block.aliasCount, block.errorCount, block.warningCount]).toEqual([16, 0, 0, 0]);
  });

  it("keeps alias lines trimmed, writes keys and commands unescaped and normalised, and counts findings", () => {
    const binds = { "\\": "say  a\\b ", MWHEELUP: "+jump", "1": "slot1", ALT: "   ", F2: "switchhands", F3: "switchhands" };
    const block = buildBindBlock(binds, ['  alias "+jumpthrow" "+jump;-attack"  ', "   "]);
    expect(block.lines.slice(2)).toEqual([
      'alias "+jumpthrow" "+jump;-attack"',
      "",
      'bind "\\" "say a\\b"',
      'bind "1" "slot1"',
      'bind "f2" "switchhands"',
      'bind "f3" "switchhands"',
      'bind "mwheelup" "+jump"',
    ]);
    expect([block.bindCount, block.aliasCount, block.errorCount, block.warningCount]).toEqual([5, 1, 1, 1]);
  });

  it("turns the first preset into strafing binds", () => {
    const lines = buildBindBlock(BIND_PRESETS[0].binds, []).lines;
    expect(lines).toContain('bind "a" "+left"');
    expect(lines).toContain('bind "d" "+right"');
    expect(lines.filter((line) => line.startsWith("bind"))).toHaveLength(42);
  });
});
