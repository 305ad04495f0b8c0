import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "./support/browser.mjs";
import { servedBuild } from "./support/browser-suite.mjs";
import { gameAnswers, optimizerAnswers } from "./support/fake-host.mjs";

describe("optimizer screen in browser mode", () => {
  const suite = servedBuild();

  it("shows the sample status and applies one tweak", async () => {
    const { context, page, errors } = await openPage(suite.browser, { host: { ...gameAnswers, ...optimizerAnswers } });
    await page.goto(suite.server.url + "/optimizer");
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
