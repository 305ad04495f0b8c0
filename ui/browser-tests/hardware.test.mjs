import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "./support/browser.mjs";
import { servedBuild } from "./support/browser-suite.mjs";
import { gameAnswers, hardwareAnswers } from "./support/fake-host.mjs";

describe("hardware screen in browser mode", () => {
  const suite = servedBuild();

  it("shows the sample analysis and asks for a video recommendation", async () => {
    const { context, page, errors } = await openPage(suite.browser, { host: { ...gameAnswers, ...hardwareAnswers } });
    await page.goto(suite.server.url + "/hardware");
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
