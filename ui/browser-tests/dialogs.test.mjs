// Dialogs from the keyboard, and what the player sees first: every dialog takes the focus, keeps
// Tab inside, closes on Escape and gives the focus back; a screen opens at its top; the previews
// keep their content in view at the small window sizes.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { servedBuild } from "./support/browser-suite.mjs";
import { openKeptPage } from "./support/browser.mjs";
import { everySample, gameCommands, installFakeHost } from "./support/fake-host.mjs";

const box = (locator) => locator.evaluate((el) => el.getBoundingClientRect().toJSON());

describe("dialogs and first views", () => {
  const suite = servedBuild();

  async function withPage(path, body, options = { width: 1366, height: 768 }, commands = null) {
    const host = commands ? async (command) => commands(command) ?? gameCommands(command) : everySample();
    const { page, errors, release } = await openKeptPage(suite.browser, { ...options, host });
    try {
      await page.goto(suite.server.url + path);
      await page.locator("main h1, main [role=tablist]").first().waitFor();
      await body(page);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await release();
    }
  }

  // Opens the dialog from `opener` by keyboard, walks Tab both ways, closes it with Escape.
  async function walkDialog(page, opener, name) {
    await opener.focus();
    await page.keyboard.press("Enter");
    const dialog = page.getByRole("dialog");
    await dialog.waitFor();
    const inside = () => dialog.evaluate((el) => el.contains(document.activeElement));
    assert.equal(await inside(), true, `${name}: the focus stayed behind the backdrop`);
    for (const key of [...Array(25).fill("Tab"), ...Array(25).fill("Shift+Tab")]) {
      await page.keyboard.press(key);
      assert.equal(await inside(), true, `${name}: ${key} left the dialog`);
    }
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });
    assert.equal(await opener.evaluate((el) => el === document.activeElement), true, `${name}: the focus did not come back`);
  }

  it("keeps the keyboard inside every dialog and closes each on Escape", async () => {
    await withPage("/constructor", (page) => walkDialog(page, page.getByRole("button", { name: "Применить всё" }), "autoexec preview"));
    await withPage("/binds", (page) => walkDialog(page, page.getByRole("button", { name: "Preview и запись" }), "binds preview"));
    await withPage("/pros", async (page) => {
      await walkDialog(page, page.locator("[data-card]").first(), "pro card");
      const importer = page.getByRole("button", { name: "Import by URL" });
      await walkDialog(page, importer, "import");
      await importer.click();
      // The import opens on its address field.
      assert.equal(await page.getByRole("textbox", { name: "URL" }).evaluate((el) => el === document.activeElement), true);
    });
  });

  it("keeps the import dialog's close button in view while its content scrolls", () =>
    withPage("/pros", async (page) => {
      await page.getByRole("button", { name: "Import by URL" }).click();
      const dialog = page.getByRole("dialog");
      await dialog.getByRole("button", { name: "Zelko" }).click();
      await dialog.getByRole("button", { name: "Загрузить" }).click();
      await dialog.locator("[data-import-summary]").waitFor();
      const scrolled = await dialog.evaluate((el) => {
        el.scrollTop = el.scrollHeight;
        return el.scrollTop;
      });
      assert.ok(scrolled > 0, "the dialog's content does not scroll at 1366×768");
      const [panel, close] = [await box(dialog), await box(dialog.getByRole("button", { name: "Закрыть" }))];
      assert.ok(close.top >= panel.top && close.bottom <= panel.bottom, JSON.stringify({ panel, close }));
    }, { width: 1120, height: 600 }));

  it("opens each screen at its top, whatever the previous one was scrolled to", () =>
    withPage(
      "/",
      async (page) => {
        for (const [from, to, first] of [
          ["/", "Конструктор", page.getByRole("tab", { name: "Прицел" })],
          // The new screen's own heading: the one it replaces is an h1 too, still shown while it loads.
          ["/hardware", "Оптимизация", page.getByRole("heading", { level: 1, name: "Оптимизация системы" })],
        ]) {
          await page.locator(`nav a[href="${from}"]`).click();
          // Scrolled to its end once its content has loaded.
          await page.waitForFunction(() => {
            const main = document.querySelector("main");
            main.scrollTo(0, main.scrollHeight);
            return main.scrollTop > 100;
          });
          await page.getByRole("link", { name: to }).click();
          await first.waitFor();
          assert.equal(await page.locator("main").evaluate((el) => el.scrollTop), 0, to);
        }
      },
      { width: 1120, height: 600 },
    ));

  it("keeps most of the binds preview for the lines when the block has many warnings", () => {
    const binds = Object.fromEntries(Array.from({ length: 16 }, (_, i) => [`F${i + 1}`, `exec part${i}`]));
    return withPage(
      "/binds",
      async (page) => {
        await page.getByText("16 warnings", { exact: false }).first().waitFor();
        await page.getByRole("button", { name: "Preview и запись" }).click();
        const dialog = page.getByRole("dialog");
        const [panel, lines, findings] = [
          await box(dialog),
          await box(dialog.getByRole("list", { name: "autoexec.cfg" })),
          await box(dialog.locator("[data-issues]")),
        ];
        assert.ok(lines.height >= panel.height * 0.4, JSON.stringify({ panel, lines, findings }));
        assert.ok(findings.height <= 768 * 0.2, JSON.stringify(findings));
        assert.equal(await dialog.locator("[data-issues]").evaluate((el) => el.scrollHeight > el.clientHeight), true);
      },
      { width: 1366, height: 768 },
      (command) => (command === "read_current_config" ? { ...gameCommands(command), binds } : null),
    );
  });

  for (const [width, height, smallest] of [[1120, 600, 400], [1280, 720, 400], [1366, 768, 440], [1920, 1080, 640]]) {
    it(`shows the constructor's stage whole and of useful size at ${width}×${height}`, () =>
      withPage(
        "/constructor",
        async (page) => {
          await page.locator("[data-stage]").waitFor();
          const stage = await page.locator("[data-stage]").evaluate((el) => el.parentElement.getBoundingClientRect().toJSON());
          assert.ok(stage.top >= 0 && stage.bottom <= height && stage.left >= 0 && stage.right <= width, JSON.stringify(stage));
          assert.ok(stage.width >= smallest, JSON.stringify(stage));
        },
        { width, height },
      ));
  }
});
