import { CommandCatalogue, type CatalogueEntry } from "./commandCatalogue";

export interface GeneratedAutoexec {
  lines: string[];
  /** Commands outside the catalogue, once each, in order of first appearance. */
  warnings: CatalogueEntry[];
  /** Catalogue entries written as skip comments, once each, in order of first appearance. */
  skipped: CatalogueEntry[];
}

const passesUnchanged = (trimmed: string) => trimmed === "" || trimmed.startsWith("//") || trimmed.startsWith("echo");

/** Keeps the catalogue's active commands, comments out the ones the game refuses, drops unknown ones. */
export function filterAutoexecLines(lines: readonly string[]): GeneratedAutoexec {
  const result: GeneratedAutoexec = { lines: [], warnings: [], skipped: [] };
  const warned = new Set<string>();
  const skipped = new Set<string>();
  for (const line of lines) {
    const trimmed = line.trim();
    if (passesUnchanged(trimmed)) {
      result.lines.push(line);
      continue;
    }
    const command = trimmed.split(/[ \t]/, 1)[0];
    const entry = CommandCatalogue.lookup(command);
    if (!entry) {
      if (!warned.has(command)) {
        warned.add(command);
        result.warnings.push(CommandCatalogue.beta(command));
      }
      continue;
    }
    if (entry.status === "mvp") {
      result.lines.push(line);
      continue;
    }
    if (!skipped.has(command)) {
      skipped.add(command);
      result.skipped.push(entry);
    }
    result.lines.push(`// skipped ${entry.status}: ${line} // ${entry.reason}`);
  }
  return result;
}
