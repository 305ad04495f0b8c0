// The autoexec of every built-in pro card, byte for byte as a known-good build wrote it.

import { describe, expect, it } from "vitest";
import { BUILTIN_PRO_CARDS } from "./builtinCards";
import { proAutoexecLines } from "./proAutoexec";

describe("the built-in cards' autoexec", () => {
  it("stays as it was", async () => {
    const text = BUILTIN_PRO_CARDS.map((card) => [`== ${card.id}`, ...proAutoexecLines(card)].join("\n")).join("\n") + "\n";
    await expect(text).toMatchFileSnapshot("./golden/builtin-cards-autoexec.txt");
  });
});
