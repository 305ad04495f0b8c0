import type { Binds } from "../../stores/bindsStore";
import { containsWholeWord, isWritableCfgText, normalizeBindAction, normalizeBindKey } from "./bindText";

export type BindIssueKind =
  | "empty_action"
  | "unwritable_text"
  | "dangerous_command"
  | "unsupported_command"
  | "duplicate_action"
  | "dangerous_alias";

export interface BindIssue {
  severity: "error" | "warning";
  kind: BindIssueKind;
  key?: string;
  action?: string;
  keys?: string[];
  message: string;
}

export type BindEntries = ReadonlyArray<readonly [string, string]>;

const DANGEROUS_COMMAND_WORDS = ["exec", "alias", "unbindall", "quit", "exit", "disconnect"];
const LEGACY_WORDS = ["cl_righthand", "r_cleardecals"];
const DANGEROUS_ALIAS_WORDS = ["exec", "unbindall", "quit", "exit", "disconnect"];

/** Findings of one entry; the unnormalised texts are checked for what cannot be written. */
function entryIssues(rawKey: string, rawCommand: string, key: string, action: string): BindIssue[] {
  if (action === "") return [{ severity: "error", kind: "empty_action", key, message: `${key}: empty bind command` }];
  if (!isWritableCfgText(rawKey) || !isWritableCfgText(rawCommand)) {
    const message = `${key}: key or command holds a double quote, a line break or another control character`;
    return [{ severity: "error", kind: "unwritable_text", key, action, message }];
  }
  const issues: BindIssue[] = [];
  if (containsWholeWord(action, DANGEROUS_COMMAND_WORDS)) {
    const message = `${key}: command contains exec/alias/unbind/quit style token`;
    issues.push({ severity: "warning", kind: "dangerous_command", key, action, message });
  }
  if (containsWholeWord(action, LEGACY_WORDS)) {
    const message = `${key}: command contains legacy CS:GO token that CS2 may ignore`;
    issues.push({ severity: "warning", kind: "unsupported_command", key, action, message });
  }
  return issues;
}

/** The findings for binds (in their order) and alias lines: entry findings, duplicates, aliases. */
export function validateBindEntries(entries: BindEntries, aliasLines: readonly string[]): BindIssue[] {
  const issues: BindIssue[] = [];
  const keysByAction = new Map<string, Set<string>>();
  for (const [rawKey, rawCommand] of entries) {
    const key = normalizeBindKey(rawKey);
    const action = normalizeBindAction(rawCommand);
    issues.push(...entryIssues(rawKey, rawCommand, key, action));
    if (action === "") continue;
    const keys = keysByAction.get(action) ?? new Set<string>();
    keysByAction.set(action, keys.add(key));
  }
  for (const [action, keySet] of keysByAction) {
    if (keySet.size < 2) continue;
    const keys = [...keySet];
    const message = `${keys.join(", ")} all run "${action}"`;
    issues.push({ severity: "warning", kind: "duplicate_action", action, keys, message });
  }
  for (const line of aliasLines) {
    if (!containsWholeWord(line, DANGEROUS_ALIAS_WORDS)) continue;
    const message = `Alias line contains a dangerous token: ${line}`;
    issues.push({ severity: "warning", kind: "dangerous_alias", action: line, message });
  }
  return issues;
}

/** The findings for a map of key to command and a list of alias lines. */
export function validateBinds(binds: Readonly<Binds>, aliasLines: readonly string[]): BindIssue[] {
  return validateBindEntries(Object.entries(binds), aliasLines);
}
