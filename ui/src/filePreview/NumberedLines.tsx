import type { ReactNode } from "react";
import { KEYBOARD_SCROLL } from "../keyboard/keyboardScroll";

interface Props {
  lines: readonly string[];
  label: string;
  renderLine: (line: string) => ReactNode;
}

/**
 * File lines in a dark monospaced box, numbered from 1; an empty line is a short gap that keeps
 * its number. A long line wraps inside the box instead of running off its side. The box is dark in
 * both themes.
 */
export function NumberedLines({ lines, label, renderLine }: Props) {
  return (
    <ol
      {...KEYBOARD_SCROLL}
      aria-label={label}
      data-no-runtime-i18n
      data-dark-surface
      className="min-h-0 flex-1 overflow-y-auto rounded-md bg-black/85 p-3 font-mono text-xs text-foreground"
    >
      {lines.map((line, index) => {
        if (line.trim() === "") return <li key={index} className="h-2" aria-hidden />;
        return (
          <li key={index} className="flex gap-3">
            <span className="w-6 shrink-0 select-none text-right text-muted-foreground">{index + 1}</span>
            <span className="min-w-0 whitespace-pre-wrap [overflow-wrap:anywhere]">{renderLine(line)}</span>
          </li>
        );
      })}
    </ol>
  );
}
