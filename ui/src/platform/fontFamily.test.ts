import { describe, expect, it } from "vitest";
import { createFontNarrowing, firstPresentFamily, type TextWidth } from "./fontFamily";

const LIST = "Arial, Helvetica, sans-serif";

/** Measures as a browser would with the given families installed: the first present one draws. */
function machine(installed: Record<string, number>, generic: Record<string, number>): TextWidth {
  return (font) => {
    const families = font.replace(/^700 40px /, "").split(",").map((name) => name.trim());
    const drawn = families.find((family) => family in installed || family in generic);
    return drawn === undefined ? null : (installed[drawn] ?? generic[drawn]);
  };
}

const GENERIC = { monospace: 600, serif: 520, "sans-serif": 540 };

describe("firstPresentFamily", () => {
  it.each([
    ["Arial installed", { Arial: 531 }, "Arial"],
    ["only Helvetica", { Helvetica: 529 }, "Helvetica"],
    ["both, Arial first", { Arial: 531, Helvetica: 529 }, "Arial"],
    ["neither: the generic family", {}, "sans-serif"],
    ["a family as wide as a fallback is still found", { Arial: 600 }, "Arial"],
  ])("%s", (_, installed, expected) => {
    expect(firstPresentFamily(LIST, machine(installed, GENERIC))).toBe(expected);
  });

  it("tests system-ui like a named family: an engine may not know it", () => {
    expect(firstPresentFamily("system-ui, sans-serif", machine({}, GENERIC))).toBe("sans-serif");
    expect(firstPresentFamily("system-ui, sans-serif", machine({ "system-ui": 548 }, GENERIC))).toBe("system-ui");
  });

  it("keeps the whole list where it cannot tell", () => {
    expect(firstPresentFamily(LIST, () => null)).toBe(LIST);
    expect(firstPresentFamily(LIST, machine({}, { monospace: 500, serif: 500, "sans-serif": 500 }))).toBe(LIST);
    expect(firstPresentFamily("Arial, Helvetica", machine({}, GENERIC))).toBe("Arial, Helvetica");
  });
});

describe("createFontNarrowing", () => {
  const KEY = "varnholt.narrowedFonts";

  const mapStorage = (map: Map<string, string>) =>
    ({
      getItem: (key: string) => map.get(key) ?? null,
      setItem: (key: string, value: string) => void map.set(key, value),
    }) as Storage;

  function page(widthOf: TextWidth, stored?: Record<string, string>) {
    const storage = new Map<string, string>(stored === undefined ? [] : [[KEY, JSON.stringify(stored)]]);
    const deferred: (() => void)[] = [];
    let measured = 0;
    const narrow = createFontNarrowing({
      widthOf: (font) => (measured++, widthOf(font)),
      storage: () => mapStorage(storage),
      later: (task) => void deferred.push(task),
    });
    const storedFamilies = () => JSON.parse(storage.get(KEY) ?? "null") as unknown;
    return { narrow, deferred, stored: storedFamilies, measured: () => measured };
  }

  it("measures on the first start and remembers the family for the next", () => {
    const first = page(machine({ Arial: 531 }, GENERIC));
    expect(first.narrow(LIST)).toBe("Arial");
    expect(first.narrow(LIST)).toBe("Arial");
    expect(first.deferred).toHaveLength(0);
    expect(first.stored()).toEqual({ [LIST]: "Arial" });

    const next = page(machine({ Arial: 531 }, GENERIC), { [LIST]: "Arial" });
    expect(next.narrow(LIST)).toBe("Arial");
    expect(next.measured()).toBe(0);
  });

  it("measures a remembered family again later, for a machine whose fonts changed", () => {
    const later = page(machine({ Helvetica: 529 }, GENERIC), { [LIST]: "Arial" });
    expect(later.narrow(LIST)).toBe("Arial");
    later.deferred.forEach((task) => task());
    expect(later.narrow(LIST)).toBe("Helvetica");
    expect(later.stored()).toEqual({ [LIST]: "Helvetica" });
  });

  it("forgets a family once the list can no longer be narrowed", () => {
    const unknown = page(() => null, { [LIST]: "Arial", other: "Helvetica" });
    expect(unknown.narrow(LIST)).toBe("Arial");
    unknown.deferred.forEach((task) => task());
    expect(unknown.narrow(LIST)).toBe(LIST);
    expect(unknown.stored()).toEqual({ other: "Helvetica" });
  });

  it.each<[string, () => Storage | null]>([
    ["no storage", () => null],
    [
      "storage that refuses writes",
      () =>
        ({
          getItem: () => null,
          setItem: () => {
            throw new Error("full");
          },
        }) as unknown as Storage,
    ],
    ["a stored text that is not a record of families", () => mapStorage(new Map([[KEY, "[1"]]))],
  ])("narrows with %s", (_, storage) => {
    const narrow = createFontNarrowing({ widthOf: machine({ Arial: 531 }, GENERIC), storage, later: () => {} });
    expect(narrow(LIST)).toBe("Arial");
  });
});
