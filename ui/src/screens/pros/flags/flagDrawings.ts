// Small flag pictures of the countries the cards use, drawn on a 30 × 20 field, so a
// flag shows whatever fonts the system has (an emoji flag needs an emoji font).

export const FLAG_WIDTH = 30;
export const FLAG_HEIGHT = 20;

export type FlagShape =
  | { kind: "rect"; x: number; y: number; width: number; height: number; fill: string }
  | { kind: "circle"; cx: number; cy: number; r: number; fill: string }
  | { kind: "polygon"; points: string; fill: string };

const rect = (x: number, y: number, width: number, height: number, fill: string): FlagShape => ({ kind: "rect", x, y, width, height, fill });

/** Equal stripes, top to bottom. */
function rows(...fills: string[]): FlagShape[] {
  const height = FLAG_HEIGHT / fills.length;
  return fills.map((fill, i) => rect(0, i * height, FLAG_WIDTH, height, fill));
}

/** Equal stripes, hoist to fly. */
function columns(...fills: string[]): FlagShape[] {
  const width = FLAG_WIDTH / fills.length;
  return fills.map((fill, i) => rect(i * width, 0, width, FLAG_HEIGHT, fill));
}

/** A cross set towards the hoist; each arm `width` wide, centred on x = 11, y = 10. */
function nordic(field: string, ...crosses: Array<{ fill: string; width: number }>): FlagShape[] {
  return [
    rect(0, 0, FLAG_WIDTH, FLAG_HEIGHT, field),
    ...crosses.flatMap(({ fill, width }) => [
      rect(11 - width / 2, 0, width, FLAG_HEIGHT, fill),
      rect(0, 10 - width / 2, FLAG_WIDTH, width, fill),
    ]),
  ];
}

/** Diamonds down a hoist strip, as on the Belarusian flag. */
function hoistDiamonds(fill: string): FlagShape[] {
  return [0, 5, 10, 15].map((top) => ({ kind: "polygon", points: `3,${top + 0.5} 5,${top + 2.5} 3,${top + 4.5} 1,${top + 2.5}`, fill }));
}

/** Drawings by ISO 3166 two-letter code. */
export const FLAG_DRAWINGS: Readonly<Record<string, readonly FlagShape[]>> = {
  BY: [rect(0, 0, FLAG_WIDTH, 13.33, "#c8313e"), rect(0, 13.33, FLAG_WIDTH, 6.67, "#4aa657"), rect(0, 0, 6, FLAG_HEIGHT, "#ffffff"), ...hoistDiamonds("#c8313e")],
  DE: rows("#000000", "#dd0000", "#ffce00"),
  DK: nordic("#c8102e", { fill: "#ffffff", width: 3 }),
  EE: rows("#0072ce", "#000000", "#ffffff"),
  FI: nordic("#ffffff", { fill: "#002f6c", width: 5 }),
  FR: columns("#0055a4", "#ffffff", "#ef4135"),
  KZ: [
    rect(0, 0, FLAG_WIDTH, FLAG_HEIGHT, "#00afca"),
    rect(2, 1.5, 1.5, 17, "#fec50c"),
    { kind: "circle", cx: 17, cy: 8.5, r: 4, fill: "#fec50c" },
    { kind: "polygon", points: "11,13.5 17,15.5 23,13.5 17,17", fill: "#fec50c" },
  ],
  NO: nordic("#ba0c2f", { fill: "#ffffff", width: 5 }, { fill: "#00205b", width: 2.5 }),
  PL: rows("#ffffff", "#dc143c"),
  RU: rows("#ffffff", "#0039a6", "#d52b1e"),
  SE: nordic("#006aa7", { fill: "#fecc00", width: 3.5 }),
  UA: rows("#0057b7", "#ffd700"),
};

/** Shown for a country without a drawing of its own. */
export const NEUTRAL_FLAG: readonly FlagShape[] = [rect(0, 0, FLAG_WIDTH, FLAG_HEIGHT, "#475569")];

const REGIONAL_A = 0x1f1e6;

/** The two-letter code an emoji flag spells with regional indicator letters ("🇫🇮" → "FI"), or null. */
export function flagCountryCode(emoji: string): string | null {
  const letters = [...emoji].map((c) => (c.codePointAt(0) ?? 0) - REGIONAL_A);
  if (letters.length !== 2 || letters.some((n) => n < 0 || n > 25)) return null;
  return String.fromCharCode(...letters.map((n) => 65 + n));
}

export function flagDrawing(emoji: string): readonly FlagShape[] {
  const code = flagCountryCode(emoji);
  return (code && FLAG_DRAWINGS[code]) || NEUTRAL_FLAG;
}
