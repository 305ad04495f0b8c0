import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { serveFolder } from "./support/static-server.mjs";
import { launchBrowser, openPage } from "./support/browser.mjs";

const dist = process.env.VARNHOLT_UI_DIST ?? new URL("../dist", import.meta.url).pathname;

describe("optimizer screen in browser mode", () => {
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

  it("shows the sample status and applies one tweak", async () => {
    const { context, page, errors } = await openPage(browser);
    await page.goto(server.url + "/optimizer");
    await page.getByRole("heading", { name: "Оптимизация системы" }).waitFor();
    // The sample report has every tweak off and hardware scheduling on.
    await page.getByText("0 / 14", { exact: true }).waitFor();
    assert.equal(await page.getByRole("article").count(), 15);
    assert.equal(await page.getByText("Активно", { exact: true }).count(), 0);
    assert.equal(await page.getByRole("button", { name: "Откатить последнее" }).isDisabled(), true);

    const card = page.getByRole("article", { name: "Отключить MPO (Multi-Plane Overlay)" });
    await card.getByRole("button", { name: "Применить" }).click();
    await card.getByText("Mock: applied").waitFor();

    const cache = page.getByRole("article", { name: "Очистить кэш шейдеров" });
    await cache.getByRole("button", { name: "Очистить" }).click();
    await cache.getByText("Mock: deleted 42 objects").waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });
});
