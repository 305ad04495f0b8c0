import { beforeAll, describe, expect, it, vi } from "vitest";
import { applyPatterns, compilePattern } from "./phrasePatterns";
import { loadPhrases } from "./phrases";
import { startRuntimeTranslator, TranslatorMemory, translatePage, translateText } from "./runtimeTranslator";

beforeAll(() => loadPhrases());

describe("translateText", () => {
  it.each([
    ["a phrase keeps its blanks", "  Отмена ", "en", "  Cancel "],
    ["Russian mode changes nothing", "Отмена", "ru", "Отмена"],
    ["a language starting with en", "Отмена", "EN-gb", "Cancel"],
    ["a sentence containing a phrase stays", "Сохранить изменения", "en", "Сохранить изменения"],
    ["digits only", "1234", "en", "1234"],
    ["no Cyrillic letter", "CS2", "en", "CS2"],
    ["blank text", "   ", "en", "   "],
    ["case matters", "отмена", "en", "отмена"],
    ["a pattern keeps its values", " 5264 / 5300 МГц", "en", " 5264 / 5300 MHz"],
    ["a value that is itself a phrase", "Диагностика — 3 проблемы", "en", "Diagnostics — 3 problems"],
    ["a pattern in Russian mode", "5300 МГц", "ru", "5300 МГц"],
    ["a pattern matches the whole text only", "5300 МГц и ещё", "en", "5300 МГц и ещё"],
    ["the most specific pattern wins", "ожидается 5050 МГц", "en", "expected 5050 MHz"],
    ["a Russian value that has no English rules the pattern out", "где-то 5050 МГц", "en", "где-то 5050 МГц"],
    ["one of a count", "1 сохранённых сессий", "en", "1 saved session"],
    ["more of a count", "11 сохранённых сессий", "en", "11 saved sessions"],
    ["one of a count in a sentence", "Обнаружено 1 критических проблем — немедленно требует внимания", "en",
      "1 critical problem found — needs attention now"],
    ["none of a count", "Загружено из CS2 · 0 параметров · 1 биндов", "en", "Loaded from CS2 · 0 settings · 1 bind"],
  ])("%s", (_name, text, language, expected) => {
    expect(translateText(text, language)).toBe(expected);
  });
});

describe("phrase patterns", () => {
  it.each([
    ["slots in another order", "{{a}} из {{b}}", "{{b}}: {{a}}", "3 из 5", "5: 3"],
    ["literal characters of expressions", "(+{{n}}) * ?", "[{{n}}]", "(+1.5) * ?", "[1.5]"],
  ])("%s", (_name, russian, english, text, expected) => {
    expect(applyPatterns(text, [compilePattern(russian, english)], (value) => value)).toBe(expected);
  });

  it("translates each item of a list slot, keeping commas inside parentheses", () => {
    const inner = (value: string) => ({ "a (1, 2 МБ)": "a (1, 2 MB)", "b (3, 4 МБ)": "b (3, 4 MB)" })[value];
    const found = [compilePattern("Найдено: {{list}}", "Found: {{list}}")];
    expect(applyPatterns("Найдено: a (1, 2 МБ), b (3, 4 МБ)", found, inner)).toBe("Found: a (1, 2 MB), b (3, 4 MB)");
    expect(applyPatterns("Найдено: a (1, 2 МБ), c", found, inner)).toBeUndefined();
  });

  it("keeps the player's own text in a data slot and rules out any other Russian value without English", () => {
    const noEnglish = () => undefined;
    const loaded = [compilePattern("Профиль «{{data}}» загружен", 'Profile "{{data}}" loaded')];
    expect(applyPatterns("Профиль «Мой main» загружен", loaded, noEnglish)).toBe('Profile "Мой main" loaded');
    const counted = [compilePattern("{{n}} фризов", "{{n}} stutters")];
    expect(applyPatterns("много фризов", counted, noEnglish)).toBeUndefined();
  });

  it("answers nothing when no pattern matches, and an empty slot never matches", () => {
    const patterns = [compilePattern("{{n}} МГц", "{{n}} MHz")];
    expect(applyPatterns(" МГц", patterns, (value) => value)).toBeUndefined();
    expect(applyPatterns("ГГц", patterns, (value) => value)).toBeUndefined();
  });
});

function page(html: string) {
  const root = document.createElement("div");
  root.innerHTML = html;
  return { root, memory: new TranslatorMemory() };
}

describe("translatePage", () => {
  it("translates texts and the three attributes, skipping excluded elements", () => {
    const { root, memory } = page(`
      <button title="Сохранить" aria-label="Отмена">Сохранить</button>
      <input placeholder="Например, Основной">
      <code>Сохранить</code>
      <div data-no-runtime-i18n><span title="Отмена">Отмена</span></div>`);
    translatePage(root, "en", memory);
    const button = root.querySelector("button")!;
    expect([button.textContent, button.title, button.getAttribute("aria-label")]).toEqual(["Save", "Save", "Cancel"]);
    expect(root.querySelector("input")!.placeholder).toBe("For example, Main");
    expect(root.querySelector("code")!.textContent).toBe("Сохранить");
    const kept = root.querySelector("span")!;
    expect([kept.textContent, kept.title]).toEqual(["Отмена", "Отмена"]);
  });

  it("restores the Russian sources when switched back", () => {
    const { root, memory } = page(`<p title="Настройки">Загрузка...</p>`);
    translatePage(root, "en", memory);
    expect(root.innerHTML).toBe(`<p title="Settings">Loading...</p>`);
    translatePage(root, "ru", memory);
    expect(root.innerHTML).toBe(`<p title="Настройки">Загрузка...</p>`);
  });

  it("takes a text the page changed after a pass as its new source", () => {
    const { root, memory } = page(`<button>Записать в CS2</button>`);
    const text = root.querySelector("button")!.firstChild as Text;
    translatePage(root, "en", memory);
    expect(text.data).toBe("Write to CS2");
    text.data = "Записываю...";
    translatePage(root, "en", memory);
    expect(text.data).toBe("Writing...");
    text.data = "42 %";
    translatePage(root, "en", memory);
    translatePage(root, "ru", memory);
    expect(text.data).toBe("42 %");
  });
});

describe("startRuntimeTranslator", () => {
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));

  it("translates what the page adds or changes at the next frame, and only that", async () => {
    const { root, memory } = page(`<p>Отмена</p><p>Готово</p>`);
    document.body.append(root);
    const stop = startRuntimeTranslator(root, "en", memory);
    expect(root.textContent).toBe("CancelDone");
    const untouched = root.lastChild!.firstChild as Text;
    const reads = vi.spyOn(untouched, "data", "get");
    root.firstElementChild!.textContent = "Сохранить";
    root.insertAdjacentHTML("beforeend", `<button title="Обновить"><span>Загрузка...</span></button><code>Удалить</code>`);
    root.querySelector("button")!.setAttribute("aria-label", "Отмена");
    await frame();
    await frame();
    expect(root.innerHTML).toBe(
      `<p>Save</p><p>Done</p><button title="Refresh" aria-label="Cancel"><span>Loading...</span></button><code>Удалить</code>`,
    );
    expect(reads).not.toHaveBeenCalled();
    stop();
    root.remove();
  });
});
