import type { Binds } from "../../stores/bindsStore";
import { compareKeys, normalizeBindAction, normalizeBindKey } from "./bindText";
import { validateBindEntries, type BindIssue } from "./validateBinds";

/** The text written into autoexec.cfg and what validation found in it. */
export interface BindBlock {
  lines: string[];
  issues: BindIssue[];
  bindCount: number;
  aliasCount: number;
  errorCount: number;
  warningCount: number;
}

export const BIND_BLOCK_HEADER = [
  "// Binds - Varnholt",
  "// Review this block before writing: it replaces autoexec.cfg through the desktop writer.",
];

/** The entries sorted by normalised key; of two keys that normalise alike the later stays. */
function sortedEntries(binds: Readonly<Binds>): Array<[string, string]> {
  const byKey = new Map<string, [string, string]>();
  const sorted = Object.entries(binds)
    .filter(([key]) => normalizeBindKey(key) !== "")
    .sort(([a], [b]) => compareKeys(normalizeBindKey(a), normalizeBindKey(b)));
  for (const entry of sorted) byKey.set(normalizeBindKey(entry[0]), entry);
  return [...byKey.values()];
}

/**
 * The bind block: a header, the alias lines, an empty line, then one bind line per key in
 * key order. Keys and commands are written as they are, without escapes: the game's reader
 * takes none, and what cannot be written unescaped is an error finding instead.
 */
export function buildBindBlock(binds: Readonly<Binds>, aliasLines: readonly string[]): BindBlock {
  const entries = sortedEntries(binds);
  const aliases = aliasLines.map((line) => line.trim()).filter((line) => line !== "");
  const issues = validateBindEntries(entries, aliases);
  const bindLines = entries
    .map(([key, command]) => [normalizeBindKey(key), normalizeBindAction(command)] as const)
    .filter(([, action]) => action !== "")
    .map(([key, action]) => `bind "${key}" "${action}"`);
  const errorCount = issues.filter((issue) => issue.severity === "error").length;
  return {
    lines: [...BIND_BLOCK_HEADER, ...aliases, "", ...bindLines],
    issues,
    bindCount: bindLines.length,
    aliasCount: aliases.length,
    errorCount,
    warningCount: issues.length - errorCount,
  };
}
