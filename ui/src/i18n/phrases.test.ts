import { beforeAll, describe, expect, it } from "vitest";
import { loadPhrases, PATTERNS, PHRASES } from "./phrases";
import { translateText } from "./runtimeTranslator";

const CYRILLIC = /[А-Яа-яЁё]/;

beforeAll(() => loadPhrases());

describe("the phrase dictionary", () => {
  it("gives every phrase an English form without Russian, and every pattern the same slots", () => {
    const russianLeft = [...PHRASES].filter(([, english]) => CYRILLIC.test(english) || english.trim() === "");
    expect(russianLeft).toEqual([]);
    const slotsOf = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((match) => match[1]).sort();
    const mismatched = PATTERNS.filter(
      (pattern) => CYRILLIC.test(pattern.english) || slotsOf(pattern.english).join() !== [...pattern.slots].sort().join(),
    );
    expect(mismatched).toEqual([]);
  });

  it.each([
    ["a hardware finding", "Мало оперативной памяти: 7 ГБ", "Little RAM: 7 GB"],
    [
      "a bottleneck verdict",
      "CPU 97% при GPU 40%. Процессор не успевает обрабатывать кадры — FPS ограничен ЦП, а не видеокартой.",
      "CPU 97% with GPU 40%. The processor can't keep up with the frames — FPS is limited by the CPU, not the graphics card.",
    ],
    ["a stutter reason", "CPU spike: 95% (было 40%)", "CPU spike: 95% (was 40%)"],
    ["a drive model kept inside a finding", "SMART предупреждение: накопитель «ST2000DM008» может выйти из строя", 'SMART warning: drive "ST2000DM008" may fail'],
    [
      "a refused video value",
      "Не записано: «Ширина» должно быть целым числом от 0 до 4294967295, сейчас -5",
      "Not written: «Width» must be a whole number from 0 to 4294967295, now -5",
    ],
    ["a failed tweak with its system error", "Не удалось записать реестр: Отказано в доступе", "Could not write the registry: Отказано в доступе"],
  ])("translates %s", (_name, russian, english) => {
    expect(translateText(russian, "en")).toBe(english);
  });
});
