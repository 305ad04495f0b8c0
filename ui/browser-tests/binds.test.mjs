import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { openKeptPage } from "./support/browser.mjs";
import { servedBuild } from "./support/browser-suite.mjs";
import { untranslatedTexts } from "./support/untranslated.mjs";
import { gameAnswers } from "./support/fake-host.mjs";

const SAMPLE_KEYS = ["MOUSE1", "MOUSE2", "SPACE", "W"];

describe("key binds screen in browser mode", () => {
  const suite = servedBuild();

  async function withBinds(body, options = {}) {
    const { page, errors, release } = await openKeptPage(suite.browser, { host: gameAnswers, ...options });
    try {
      await page.goto(suite.server.url + "/binds");
      await page.locator('[data-key="MOUSE1"]').waitFor();
      // The start-up load has replaced the binds with the sample game's four.
      await page.waitForFunction(
        (keys) => JSON.stringify(Object.keys(JSON.parse(localStorage.getItem("binds-storage") ?? "{}").state?.binds ?? {}).sort()) === keys,
        JSON.stringify(SAMPLE_KEYS),
      );
      await body(page);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await release();
    }
  }

  const binds = (page) => page.evaluate(() => JSON.parse(localStorage.getItem("binds-storage")).state.binds);
  const toast = (page, text) => page.locator("[data-sonner-toast]").filter({ hasText: text }).first().waitFor();
  const field = (page) => page.getByRole("textbox", { name: "Команда" });
  const editorKey = (page) => page.getByRole("region", { name: "Редактор бинда" }).locator("header span").first();

  it("selects keys by click and by key press, edits them from the field and the palette, and shows conflicts", () =>
    withBinds(async (page) => {
      await page.locator('[data-key="W"]').click();
      assert.equal(await field(page).inputValue(), "+forward");
      assert.equal(await page.evaluate(() => document.activeElement?.getAttribute("aria-label")), "Команда");
      await page.getByRole("button", { name: "Прыжок", exact: true }).click();
      assert.equal((await binds(page)).W, "+jump");
      assert.equal(await page.locator("[data-conflicts]").innerText(), "! 1 конфликт");
      const marked = await page.locator("[data-bind-row][data-conflict]").evaluateAll((rows) => rows.map((r) => r.dataset.bindRow));
      assert.deepEqual(marked, ["SPACE", "W"]);
      assert.equal(await page.getByRole("button", { name: "Прыжок", exact: true }).getAttribute("aria-pressed"), "true");

      await field(page).fill("  buy   vest  ");
      await field(page).press("Enter");
      assert.equal((await binds(page)).W, "buy   vest");
      await field(page).fill("   ");
      await page.getByRole("button", { name: "Применить" }).click();
      await toast(page, "Команда бинда не может быть пустой");
      assert.equal((await binds(page)).W, "buy   vest");
      await page.getByRole("button", { name: "Удалить бинд" }).click();
      assert.equal((await binds(page)).W, undefined);

      // Capture: the editor opens for the game's name; the drawing names those keys otherwise.
      for (const [key, name] of [["Numpad7", "KP_7"], ["BracketLeft", "BRACKETLEFT"], ["KeyE", "E"]]) {
        await page.getByRole("button", { name: "⌨ Выбрать клавишей" }).click();
        await page.getByRole("button", { name: "⌨ Нажмите клавишу..." }).waitFor();
        await page.keyboard.press(key);
        await page.getByRole("button", { name: "⌨ Выбрать клавишей" }).waitFor();
        assert.equal(await editorKey(page).innerText(), name);
        const lit = await page.locator('[data-key][aria-pressed="true"]').evaluateAll((keys) => keys.map((k) => k.dataset.key));
        assert.deepEqual(lit, name === "E" ? ["E"] : []);
      }
      // A key press without a physical key code gives no key name: refused, the selection stays.
      await page.getByRole("button", { name: "⌨ Выбрать клавишей" }).click();
      await page.evaluate(() => window.dispatchEvent(new KeyboardEvent("keydown", { code: "" })));
      await toast(page, "Клавиша не принята");
      assert.equal(await editorKey(page).innerText(), "E");

      await page.locator('[data-key="E"]').click();
      await page.getByText("Нажмите на клавишу выше чтобы назначить бинд").waitFor();

      // The reset button brings back the sixteen defaults at once.
      await page.getByRole("button", { name: "Сбросить бинды" }).click();
      await page.getByRole("heading", { name: "Все бинды (16)" }).waitFor();
      const counts = await page.locator("[data-category-count]").allInnerTexts();
      assert.deepEqual(counts, ["Движение (7)", "Атака (4)", "Утилиты (3)", "Общение (1)", "Прочее (1)"]);
      assert.equal(await page.locator("[data-conflicts], [data-findings]").count(), 0);
      await page.getByText("Валидация: ошибок нет").waitFor();
    }));

  it("imports a preset over the binds, adds a macro once, and writes the previewed block", () =>
    withBinds(async (page) => {
      await page.getByRole("combobox", { name: "Профи-пресеты" }).selectOption("vornik");
      await page.getByRole("button", { name: "Импортировать" }).click();
      await toast(page, "Бинды vornik импортированы!");
      const imported = await binds(page);
      assert.equal(Object.keys(imported).length, 42);
      assert.deepEqual([imported.A, imported.D], ["+left", "+right"]);
      assert.equal(await page.locator("[data-conflicts]").innerText(), "! 2 конфликта");
      assert.equal(await page.locator("[data-findings]").innerText(), "0 errors · 4 warnings");

      await page.locator('[data-macro="jumpthrow"] button').first().click();
      for (let added = 0; added < 2; added++) await page.locator('[data-macro="jumpthrow"]').getByRole("button", { name: "Добавить" }).click();
      await toast(page, 'Добавлен: bind "ALT" "+jumpthrow"');
      await page.getByRole("heading", { name: "Алиасы (2)" }).waitFor();
      assert.equal(await editorKey(page).innerText(), "ALT");
      assert.equal((await binds(page)).ALT, "+jumpthrow");

      await field(page).fill("exec extra");
      await field(page).press("Enter");
      const compact = page.locator('[data-issues="compact"]');
      await compact.getByText("ещё в preview").waitFor();
      assert.match(await compact.innerText(), /\+1 ещё в preview/);
      assert.equal(await compact.locator("li[data-no-runtime-i18n]").count(), 4);

      await page.getByRole("button", { name: "Preview и запись" }).click();
      const dialog = page.getByRole("dialog");
      await dialog.getByText("43 binds · 2 aliases").waitFor();
      assert.equal(await dialog.locator('[data-issues="full"] li').count(), 5);
      const listed = await dialog
        .getByRole("list", { name: "autoexec.cfg" })
        .locator("li")
        .evaluateAll((items) => items.map((item) => [...item.children].map((part) => part.textContent)));
      assert.deepEqual(listed.slice(2, 6), [["3", 'alias "+jumpthrow" "+jump;-attack"'], ["4", 'alias "-jumpthrow" "-jump"'], [], ["6", 'bind "1" "slot1"']]);
      assert.ok(listed.some(([, line]) => line === 'bind "alt" "exec extra"'));
      await dialog.getByRole("button", { name: "Записать в CS2" }).click();
      await toast(page, "Бинды применены в CS2!");
      await dialog.waitFor({ state: "detached" });
    }));

  it("blocks writing a block with errors, still copies it, and closes the preview from the backdrop", () =>
    withBinds(async (page) => {
      await page.locator('[data-key="F5"]').click();
      await field(page).fill('say "gg"');
      await field(page).press("Enter");
      assert.equal(await page.locator("[data-findings]").innerText(), "1 errors · 0 warnings");
      await page.getByText("Ошибки блокируют запись").waitFor();

      await page.getByRole("button", { name: "Копировать" }).click();
      await toast(page, "Скопировано!");
      await page.getByRole("button", { name: "Preview и запись" }).click();
      await toast(page, "Исправь ошибки биндов перед записью");
      const dialog = page.getByRole("dialog");
      assert.equal(await dialog.getByRole("button", { name: "Записать в CS2" }).isDisabled(), true);
      assert.equal(await dialog.locator('[data-counter="Errors"] .font-mono').innerText(), "1");
      await dialog.getByText("f5: key or command holds a double quote", { exact: false }).waitFor();
      await page.mouse.click(5, 400);
      await dialog.waitFor({ state: "detached" });
    }));

  // What the drawing occupies: each group's box, the keyboard's, its column's and the page's scroll sizes.
  const keyboardBoxes = (page) =>
    page.evaluate(() => {
      const box = (el) => el.getBoundingClientRect().toJSON();
      const keyboard = document.querySelector("[data-keyboard]");
      const main = document.querySelector("main");
      return {
        keyboard: { ...box(keyboard), scrollHeight: keyboard.scrollHeight, clientHeight: keyboard.clientHeight },
        groups: Object.fromEntries([...keyboard.querySelectorAll("[data-group]")].map((g) => [g.dataset.group, box(g)])),
        space: box(keyboard.querySelector('[data-key="SPACE"]')),
        column: box(keyboard.parentElement.parentElement),
        sideways: [document.scrollingElement, main].map((el) => el.scrollWidth - el.clientWidth),
      };
    });

  // The small window in both languages, and the default one.
  for (const [locale, sizes] of [["ru-RU", [[1366, 768], [1360, 860]]], ["en-US", [[1366, 768]]]]) {
    it(`keeps the whole keyboard in view with the editor open (${locale}, ${sizes.map((s) => s.join("×")).join(", ")})`, () =>
      withBinds(
        async (page) => {
          for (const [width, height] of sizes) {
            await page.setViewportSize({ width, height });
            const editor = page.getByRole("region", { name: /Редактор бинда|Bind editor/ });
            if (await editor.count()) await page.locator('[data-key="SPACE"]').click();
            await editor.waitFor({ state: "detached" });
            const closed = await keyboardBoxes(page);
            await page.locator('[data-key="SPACE"]').click();
            await editor.waitFor();
            const open = await keyboardBoxes(page);
            const at = `${width}×${height}`;
            assert.equal(open.keyboard.height, closed.keyboard.height, at);
            assert.ok(open.keyboard.scrollHeight <= open.keyboard.clientHeight, `${at}: the keyboard's rows are cut`);
            assert.ok(open.space.bottom <= open.keyboard.bottom && open.keyboard.bottom <= height, `${at}: the bottom row is out of view`);
            assert.deepEqual(open.sideways, [0, 0], at);
            for (const [group, r] of Object.entries(open.groups)) {
              assert.ok(r.left >= open.column.left && r.right <= open.column.right && r.right <= width, `${at}: ${group} is outside the column`);
            }
            // Scaled as a whole: the space bar keeps its drawn proportions.
            assert.ok(Math.abs(open.space.width / open.space.height - (6.25 * 2.65) / 2.25) < 0.05, `${at}: ${JSON.stringify(open.space)}`);
          }
        },
        { locale, width: sizes[0][0], height: sizes[0][1] },
      ));
  }

  it("reads wholly in English, dialog and toasts included", () =>
    withBinds(
      async (page) => {
        await page.getByRole("heading", { name: "Binds", exact: true }).waitFor();
        await page.locator('[data-key="F5"]').click();
        await page.locator('[data-macro="jumpthrow"] button').first().click();
        await page.locator('[data-macro="jumpthrow"]').getByRole("button", { name: "Add" }).click();
        await page.getByRole("combobox").selectOption("Kelthar");
        await page.getByRole("button", { name: "Import" }).click();
        await toast(page, "Binds Kelthar imported!");
        await page.getByText("Movement (").first().waitFor();
        assert.deepEqual(await untranslatedTexts(page), []);

        await page.getByRole("button", { name: "Preview and write" }).click();
        await page.getByRole("dialog").getByText("Binds cfg preview").waitFor();
        assert.deepEqual(await untranslatedTexts(page), []);
      },
      { locale: "en-US" },
    ));
});
