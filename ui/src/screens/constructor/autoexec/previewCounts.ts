import type { GeneratedAutoexec } from "../../../autoexec/filterAutoexecLines";

const isCommandLine = (line: string) => {
  const trimmed = line.trim();
  return trimmed !== "" && !trimmed.startsWith("//") && !trimmed.startsWith("echo");
};

export interface PreviewCounts {
  mvpActive: number;
  betaActive: number;
  skipped: number;
}

export function previewCounts({ lines, warnings, skipped }: GeneratedAutoexec): PreviewCounts {
  return {
    mvpActive: Math.max(0, lines.filter(isCommandLine).length - warnings.length),
    betaActive: warnings.length,
    skipped: skipped.length,
  };
}
