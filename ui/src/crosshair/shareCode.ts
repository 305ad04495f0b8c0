import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../stores/crosshairStore";

// A crosshair as "CSGO-" and seven groups of five base-57 digits of a nine-byte number.

const ALPHABET = "ABCDEFGHJKLMNOPQRSTUVWXYZabcdefhijkmnopqrstuvwxyz23456789";
const PREFIX = "CSGO";
const DIGITS = 35;
const GROUP = 5;
const BYTES = 9;
const BASE = BigInt(ALPHABET.length);

/** Nearest integer with halves towards positive infinity, kept to its low eight bits. */
const tenthsByte = (value: number) => Math.round(value * 10) & 0xff;
const wholeByte = (value: number) => Math.trunc(value) & 0xff;
const bit = (on: boolean, position: number) => (on ? 1 << position : 0);
const signedByte = (byte: number) => (byte > 127 ? byte - 256 : byte);

/** The nine payload bytes of a crosshair, least significant first. */
export function shareCodeBytes(params: CrosshairParams): number[] {
  const flags =
    (Math.trunc(params.style) & 0b111) |
    bit(params.dot, 3) |
    bit(params.tStyle, 4) |
    bit(params.useAlpha, 5) |
    bit(params.outline, 6);
  return [
    0,
    (Math.round(params.gap * 10) + 100) & 0xff,
    tenthsByte(params.size),
    tenthsByte(params.thickness),
    wholeByte(params.alpha),
    flags,
    wholeByte(params.color),
    tenthsByte(params.outlineThickness),
    tenthsByte(params.fixedCrosshairGap),
  ];
}

export function encodeShareCode(params: CrosshairParams): string {
  let n = shareCodeBytes(params).reduceRight((acc, byte) => (acc << 8n) | BigInt(byte), 0n);
  let digits = "";
  for (let k = 0; k < DIGITS; k++) {
    digits += ALPHABET[Number(n % BASE)];
    n /= BASE;
  }
  const groups = digits.match(new RegExp(`.{${GROUP}}`, "g")) ?? [];
  return [PREFIX, ...groups].join("-");
}

/** The crosshair a code carries, or null for a code of the wrong length or with a foreign character. */
export function decodeShareCode(text: string): CrosshairParams | null {
  let body = text;
  if (body.startsWith(PREFIX)) body = body.slice(PREFIX.length).replace(/^-/, "");
  const digits = body.replaceAll("-", "");
  if (digits.length !== DIGITS) return null;

  let n = 0n;
  for (let k = DIGITS - 1; k >= 0; k--) {
    const value = ALPHABET.indexOf(digits[k]);
    if (value < 0) return null;
    n = n * BASE + BigInt(value);
  }
  const bytes = Array.from({ length: BYTES }, (_, i) => Number((n >> BigInt(8 * i)) & 0xffn));
  const flags = bytes[5];
  return {
    style: flags & 0b111,
    dot: (flags & (1 << 3)) !== 0,
    tStyle: (flags & (1 << 4)) !== 0,
    useAlpha: (flags & (1 << 5)) !== 0,
    outline: (flags & (1 << 6)) !== 0,
    gap: (bytes[1] - 100) / 10,
    size: bytes[2] / 10,
    thickness: bytes[3] / 10,
    alpha: bytes[4],
    color: bytes[6],
    outlineThickness: bytes[7] / 10,
    fixedCrosshairGap: signedByte(bytes[8]) / 10,
    colorR: DEFAULT_CROSSHAIR_PARAMS.colorR,
    colorG: DEFAULT_CROSSHAIR_PARAMS.colorG,
    colorB: DEFAULT_CROSSHAIR_PARAMS.colorB,
  };
}

/** The text form of a crosshair, both ways. */
export const CrosshairShareCode = { encode: encodeShareCode, decode: decodeShareCode } as const;
