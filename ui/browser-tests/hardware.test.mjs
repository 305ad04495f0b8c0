import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { serveFolder } from "./support/static-server.mjs";
import { launchBrowser, openPage } from "./support/browser.mjs";

const dist = process.env.VARNHOLT_UI_DIST ?? new URL("../dist", import.meta.url).pathname;

describe("hardware screen in browser mode", () => {
  let server;
  let browser;
  before(async () => {
    server = await serveFolder(dist);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  it("shows the sample analysis and asks for a video recommendation", async () => {
    const { context, page, errors } = await openPage(browser);
    await page.goto(server.url + "/hardware");
    await page.getByRole("heading", { name: "Железо", exact: true }).waitFor();
    for (const card of ["Процессор", "Оперативная память", "Хранилище", "Видеокарта", "Совместимость компонентов"]) {
      await page.getByRole("region", { name: card }).waitFor();
    }
    await page.getByText("Диагностика — 2 проблемы").waitFor();
    assert.equal(await page.getByRole("article").count(), 1);

    await page.getByRole("button", { name: "Подобрать видеонастройки" }).click();
    await page.getByText("Пресет: High (mock)").waitFor();
    await page.getByRole("button", { name: "Применить в Конструкторе" }).click();
    await page.getByRole("button", { name: "Подобрать видеонастройки" }).waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });
});
