// The drawn keyboard, navigation block, keypad and mouse: each key's game name, label and width in units.

export interface KeyDef {
  cs2: string;
  display: string;
  width: number;
}

export const GAP = "gap" as const;
export type KeyRow = ReadonlyArray<KeyDef | typeof GAP>;

export type KeyGroupId = "main" | "navigation" | "keypad" | "mouse";

const key = (cs2: string, display = cs2, width = 1): KeyDef => ({ cs2, display, width });

export const KEY_GROUPS: ReadonlyArray<{ id: KeyGroupId; rows: readonly KeyRow[] }> = [
  {
    id: "main",
    rows: [
      [key("ESCAPE", "ESC"), GAP, key("F1"), key("F2"), key("F3"), key("F4"), GAP, key("F5"), key("F6"), key("F7"), key("F8"), GAP, key("F9"), key("F10"), key("F11"), key("F12")],
      [key("`", "~"), key("1"), key("2"), key("3"), key("4"), key("5"), key("6"), key("7"), key("8"), key("9"), key("0"), key("-"), key("="), key("BACKSPACE", "⌫", 2)],
      [key("TAB", "TAB", 1.5), key("Q"), key("W"), key("E"), key("R"), key("T"), key("Y"), key("U"), key("I"), key("O"), key("P"), key("["), key("]"), key("\\", "\\", 1.5)],
      [key("CAPSLOCK", "CAPS", 1.75), key("A"), key("S"), key("D"), key("F"), key("G"), key("H"), key("J"), key("K"), key("L"), key(";"), key("'"), key("ENTER", "ENTER", 2.25)],
      [key("SHIFT", "SHIFT", 2.25), key("Z"), key("X"), key("C"), key("V"), key("B"), key("N"), key("M"), key(","), key("."), key("/"), key("RSHIFT", "SHIFT", 2.75)],
      [key("CTRL", "CTRL", 1.25), key("ALT", "ALT", 1.25), key("SPACE", "", 6.25), key("RALT", "ALT", 1.25), key("RCTRL", "CTRL", 1.25)],
    ],
  },
  {
    id: "navigation",
    rows: [
      [key("INS"), key("HOME", "HOM"), key("PGUP", "PgU")],
      [key("DEL"), key("END"), key("PGDN", "PgD")],
      [key("UPARROW", "↑")],
      [key("LEFTARROW", "←"), key("DOWNARROW", "↓"), key("RIGHTARROW", "→")],
    ],
  },
  {
    id: "keypad",
    rows: [
      [key("KP_NUMLOCK", "NL"), key("KP_SLASH", "/"), key("KP_MULTIPLY", "*"), key("KP_MINUS", "-")],
      [key("KP_HOME", "7"), key("KP_UPARROW", "8"), key("KP_PGUP", "9"), key("KP_PLUS", "+")],
      [key("KP_LEFTARROW", "4"), key("KP_5", "5"), key("KP_RIGHTARROW", "6")],
      [key("KP_END", "1"), key("KP_DOWNARROW", "2"), key("KP_PGDN", "3"), key("KP_ENTER", "↵")],
      [key("KP_INS", "0", 2), key("KP_DEL", ".")],
    ],
  },
  {
    id: "mouse",
    rows: [
      [key("MOUSE1", "M1"), key("MOUSE2", "M2")],
      [key("MWHEELUP", "↑"), key("MWHEELDOWN", "↓")],
      [key("MOUSE3", "M3")],
      [key("MOUSE4", "M4"), key("MOUSE5", "M5")],
    ],
  },
];
