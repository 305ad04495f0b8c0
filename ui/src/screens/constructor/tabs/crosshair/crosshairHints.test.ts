import { describe, expect, it } from "vitest";
import { DEFAULT_CROSSHAIR_PARAMS, type CrosshairParams } from "../../../../stores/crosshairStore";
import { crosshairHints } from "./crosshairHints";

const hintsOf = (changes: Partial<CrosshairParams>) =>
  crosshairHints({ ...DEFAULT_CROSSHAIR_PARAMS, ...changes }).map((h) => `${h.type}: ${h.text}`);

describe("crosshairHints", () => {
  it.each([
    ["the defaults", {}, []],
    ["outline on a dynamic style", { style: 1, outline: true }, ["warning: Обводка не видна на Dynamic-стилях (0/1). Используйте стиль 4–5."]],
    ["outline on style 4", { style: 4, outline: true }, []],
    ["alpha ignored", { useAlpha: false, alpha: 120 }, ["info: useAlpha выключен — значение alpha (120) игнорируется, прицел непрозрачен."]],
    ["opaque without alpha", { useAlpha: false, alpha: 255 }, []],
    ["T with dot", { tStyle: true, dot: true }, ["info: Т-стиль с точкой — необычная комбинация, точка может мешать прицелу."]],
    ["size 0", { size: 0 }, ["warning: Размер 0 — прицел не будет виден. Минимальный рабочий: 0.5"]],
    ["size 8.5", { size: 8.5 }, ["info: Размер 8.5 очень большой — может закрывать цели на дальней дистанции."]],
    ["size 8", { size: 8 }, []],
    ["very negative gap", { gap: -5.5, style: 2 }, ["info: Очень отрицательный gap (-5 и ниже): линии прицела перекрываются в центре."]],
    ["very negative gap on style 1", { gap: -6, style: 1 }, []],
    ["gap -5", { gap: -5 }, []],
  ])("%s", (_, changes, expected) => expect(hintsOf(changes)).toEqual(expected));

  it("lists every hint that holds, in table order", () => {
    const hints = hintsOf({ style: 0, outline: true, useAlpha: false, alpha: 10, tStyle: true, dot: true, size: 0 });
    expect(hints.map((h) => h.split(":")[0])).toEqual(["warning", "info", "info", "warning"]);
  });
});
