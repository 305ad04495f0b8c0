import type { ReactNode } from "react";

/** A value inside a fixed text; player data is kept away from the translator. */
export type Piece = string | { value: string | number; data?: boolean };

/**
 * Fixed words and values as separate text nodes, so the translator finds each
 * fixed part as a whole phrase.
 */
export function pieces(parts: readonly Piece[]): ReactNode {
  return parts.map((part, index) =>
    typeof part === "string" ? (
      part
    ) : part.data ? (
      <span key={index} data-no-runtime-i18n="">
        {part.value}
      </span>
    ) : (
      String(part.value)
    ),
  );
}

