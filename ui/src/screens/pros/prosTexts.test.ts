import { beforeAll, describe, expect, it } from "vitest";
import { loadPhrases } from "../../i18n/phrases";
import { translateText } from "../../i18n/runtimeTranslator";
import { NOTES } from "./cards/cardNotes";
import { COLOR_NAMES, SECTION_TEXTS, TEXTS } from "./prosTexts";

const CYRILLIC = /[А-Яа-яЁё]/;

beforeAll(() => loadPhrases());

describe("the screen's texts in English", () => {
  it("has an English phrase for every Russian text of the screen, its dialogs, toasts and notes", () => {
    const texts = [
      ...Object.values(TEXTS),
      ...COLOR_NAMES,
      ...Object.values(SECTION_TEXTS).flatMap(({ label, word }) => [label, word]),
      ...Object.values(NOTES),
    ].filter((text) => CYRILLIC.test(text));
    const untranslated = texts.filter((text) => CYRILLIC.test(translateText(text, "en")));
    expect(untranslated).toEqual([]);
  });
});
