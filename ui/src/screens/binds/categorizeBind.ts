import type { BindCategoryId } from "./data/bindCategories";

// Tested in this order; the first list with a token anywhere in the command decides.
const TOKENS: ReadonlyArray<readonly [BindCategoryId, readonly string[]]> = [
  ["movement", ["+forward", "+back", "+left", "+right", "+moveleft", "+moveright", "+jump", "+duck", "+speed", "+sprint"]],
  ["attack", ["+attack", "+attack2", "+reload", "drop", "+lookatweapon"]],
  ["grenade", ["slot6", "slot7", "slot8", "slot9", "slot10"]],
  ["comm", ["+voicerecord", "messagemode", "+showscores"]],
  ["utility", ["buymenu", "teammenu", "toggleconsole", "+use", "lastinv", "show_loadout_toggle", "player_ping"]],
];

/** The kind of a command, by the first token list it contains a token of; misc otherwise. */
export function categorizeBind(command: string): BindCategoryId {
  const lower = command.toLowerCase();
  return TOKENS.find(([, tokens]) => tokens.some((token) => lower.includes(token)))?.[0] ?? "misc";
}
