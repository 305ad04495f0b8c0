import { beforeAll, describe, expect, it, vi } from "vitest";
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
  ])("%s", (_name, text, language, expected) => {
    expect(translateText(text, language)).toBe(expected);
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
