// Imports run one way: shared code → screens → the shell (the app that routes to
// them). A screen never imports another screen or the shell; shared code never
// imports a screen or the shell.
// @vitest-environment node

import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { describe, expect, it } from "vitest";

const SRC = dirname(new URL(import.meta.url).pathname);
const IMPORT = /(?:\bfrom\s*|\bimport\s*\(?\s*)["'](\.{1,2}\/[^"']+)["']/g;

/** "app" for the shell and the entry, "screens/<name>" for a screen, "shared" for the rest. */
function layerOf(file: string): string {
  const [top, screen] = relative(SRC, file).split("/");
  if (top === "shell" || top === "main.tsx") return "app";
  if (top === "screens") return `screens/${screen}`;
  return "shared";
}

function mayImport(from: string, to: string): boolean {
  if (from === "app" || to === "shared") return true;
  return from === to;
}

function sourceFiles(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.(ts|tsx)$/.test(entry.name) ? [path] : [];
  });
}

/** Every relative import that runs against the direction, as "file → imported path". */
function importsAgainstDirection(files: readonly string[], read: (file: string) => string): string[] {
  return files.flatMap((file) =>
    [...read(file).matchAll(IMPORT)]
      .map((match) => resolve(dirname(file), match[1]))
      .filter((target) => !mayImport(layerOf(file), layerOf(target)))
      .map((target) => `${relative(SRC, file)} → ${relative(SRC, target)}`),
  );
}

describe("the direction of imports", () => {
  it("holds for every source file", () => {
    expect(importsAgainstDirection(sourceFiles(SRC), (file) => readFileSync(file, "utf8"))).toEqual([]);
  });

  it("finds each kind of import that runs back up", () => {
    const files: Record<string, string> = {
      "screens/pros/ProsScreen.tsx": 'import { Shell } from "../../shell/Sidebar";\nimport { x } from "../../bridge/x";',
      "screens/pros/dialog/Card.tsx": 'import { Tab } from "../../constructor/tabs/Tab";\nimport { y } from "../cards/y";',
      "i18n/phrases/pros.ts": 'import { TEXTS } from "../../screens/pros/prosTexts";',
      "fields/Box.tsx": 'const lazy = import("../shell/AppRoutes");',
      "shell/AppRoutes.tsx": 'import { ProsScreen } from "../screens/pros/ProsScreen";',
    };
    const paths = Object.keys(files).map((name) => join(SRC, name));
    expect(importsAgainstDirection(paths, (file) => files[relative(SRC, file)])).toEqual([
      "screens/pros/ProsScreen.tsx → shell/Sidebar",
      "screens/pros/dialog/Card.tsx → screens/constructor/tabs/Tab",
      "i18n/phrases/pros.ts → screens/pros/prosTexts",
      "fields/Box.tsx → shell/AppRoutes",
    ]);
  });
});
