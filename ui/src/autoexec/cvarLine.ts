// The one place that turns a setting into the text of a config line.

export type CvarValue = number | boolean | string;

/** Characters that would end the quoted value or the line inside the game's file. */
const LINE_BREAKING = /["\r\n]/g;

/** A number in plain decimals; the shortest form that reads back as the same number. */
function decimalText(value: number): string {
  if (!Number.isFinite(value)) return "0";
  const shortest = String(Object.is(value, -0) ? 0 : value);
  const exponent = /^(-?)(\d)(?:\.(\d+))?e([+-]\d+)$/.exec(shortest);
  if (!exponent) return shortest;
  const [, sign, lead, rest = "", power] = exponent;
  const digits = lead + rest;
  const point = 1 + Number(power);
  if (point <= 0) return `${sign}0.${"0".repeat(-point)}${digits}`;
  if (point >= digits.length) return sign + digits + "0".repeat(point - digits.length);
  return `${sign}${digits.slice(0, point)}.${digits.slice(point)}`;
}

/** The value as the game reads it: switches as 1 or 0, numbers in plain decimals. */
export function valueText(value: CvarValue): string {
  if (typeof value === "boolean") return value ? "1" : "0";
  if (typeof value === "number") return decimalText(value);
  return String(value).replace(LINE_BREAKING, "");
}

/** `command "value"`: a quote, CR or LF of the value never reaches the line. */
export function cvarLine(command: string, value: CvarValue): string {
  return `${command.replace(LINE_BREAKING, "")} "${valueText(value)}"`;
}

/** The listing form of a line the autoexec leaves out, as the editor tabs show it. */
export function listingSkipLine(status: string, command: string, value: CvarValue): string {
  return `// skipped ${status}: ${cvarLine(command, value)}`;
}

/** Control characters (CR, LF, tab and the rest) would break or hide parts of a line. */
const CONTROL = /[\u0000-\u001f\u007f-\u009f]/g;

/** Text from outside (a team or player name) made safe for one line: control characters become blanks. */
export function withoutControlCharacters(text: string): string {
  return text.replace(CONTROL, " ");
}

/** `// text` on one line. */
export function commentLine(text: string): string {
  return `// ${withoutControlCharacters(text)}`;
}
