// The console commands the autoexec generator may emit, and how each is written.

import { writtenCommands } from "./autoexecLayout";
import { cvarLine, listingSkipLine, type CvarValue } from "./cvarLine";

export type CatalogueStatus = "mvp" | "workshop_unsafe" | "removed" | "legacy" | "beta";

export interface CatalogueEntry {
  command: string;
  status: CatalogueStatus;
  /** Why the command is not written as an active line; absent for "mvp". */
  reason?: string;
}

export const WORKSHOP_UNSAFE_REASON =
  "CS2 rejects this cvar from exec/workshop contexts; kept in app profile/preview only.";
export const REMOVED_REASON = "CS2 console reports this command does not exist; kept in app profile/preview only.";
export const LEGACY_REASON =
  "Networking interpolation tuning is legacy/sporadic in CS2 and should not be written by MVP autoexec.";
export const BETA_REASON = "Command is not in the desktop MVP whitelist.";

const REASONS: Record<Exclude<CatalogueStatus, "mvp" | "beta">, string> = {
  workshop_unsafe: WORKSHOP_UNSAFE_REASON,
  removed: REMOVED_REASON,
  legacy: LEGACY_REASON,
};

const MVP = "mvp";

const entryOf = ({ command, status }: { command: string; status: Exclude<CatalogueStatus, "beta"> }): CatalogueEntry =>
  status === MVP ? { command, status } : { command, status, reason: REASONS[status] };

/** Exactly the commands the generator emits, in the order it emits them. */
const ENTRIES: readonly CatalogueEntry[] = writtenCommands().map(entryOf);
const BY_COMMAND: ReadonlyMap<string, CatalogueEntry> = new Map(ENTRIES.map((entry) => [entry.command, entry]));

export const CommandCatalogue = {
  entries: ENTRIES,
  lookup: (command: string): CatalogueEntry | undefined => BY_COMMAND.get(command),
  /** The entry a command outside the catalogue is reported with. */
  beta: (command: string): CatalogueEntry => ({ command, status: "beta", reason: BETA_REASON }),
};

/** A catalogue command's line as the listings show it: active for "mvp", else a skip line without the reason. */
export function listingLine(command: string, value: CvarValue): string {
  const status = CommandCatalogue.lookup(command)?.status ?? "beta";
  return status === MVP ? cvarLine(command, value) : listingSkipLine(status, command, value);
}
