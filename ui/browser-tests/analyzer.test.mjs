import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { serveFolder } from "./support/static-server.mjs";
import { launchBrowser, openKeptPage } from "./support/browser.mjs";
import { gameAnswers, monitorAnswers, sessionAnswers } from "./support/fake-host.mjs";

const dist = process.env.VARNHOLT_UI_DIST ?? new URL("../dist", import.meta.url).pathname;

describe("analyzer in browser mode", () => {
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

  async function withAnalyzer(body) {
    const { page, errors, release } = await openKeptPage(browser, {
      locale: "ru-RU",
      host: { ...gameAnswers, ...monitorAnswers, ...sessionAnswers() },
    });
    try {
      await page.goto(server.url + "/analyzer");
      await page.getByRole("heading", { name: "Анализатор системы" }).waitFor();
      await body(page);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await release();
    }
  }

  it("samples live, draws the charts, the verdict and the interfering processes", () =>
    withAnalyzer(async (page) => {
      await page.getByTestId("live-indicator").filter({ hasText: "В эфире" }).waitFor();
      const processor = page.getByRole("region", { name: "Процессор" });
      assert.match(await processor.getByTestId("metric-primary").textContent(), /^\d+%$/);
      // Two samples make a line.
      await processor.locator("svg circle").waitFor({ timeout: 5000 });
      await page.getByRole("region", { name: "Текущая нагрузка" }).getByText("VRAM").waitFor();
      await page.getByTestId("bottleneck-panel").getByText("Упор в видеокарту").waitFor({ timeout: 8000 });
      const processes = page.getByRole("region", { name: "Запущенные процессы" });
      await processes.getByText("2 мешают CS2").waitFor();
      assert.equal(await processes.getByRole("list", { name: "Топ по CPU" }).getByRole("listitem").count(), 6);
    }));

  it("records a session and shows it in the sessions tab when stopped", () =>
    withAnalyzer(async (page) => {
      await page.getByRole("button", { name: "Запись сессии" }).click();
      await page.getByText(/^Запись идёт/).waitFor();
      await page.getByRole("button", { name: "Стоп" }).click();
      // The sessions tab opens once the stop is answered.
      await page.getByRole("tab", { name: "Записи", selected: true }).waitFor();
      await page.getByTestId("sessions-count").filter({ hasText: "1 сохранённых сессий" }).waitFor();
      assert.equal(await page.getByText("Нет записей").count(), 0);
      assert.equal(await page.getByText(/^Запись идёт/).count(), 0);
    }));

  it("runs the deep analysis", () =>
    withAnalyzer(async (page) => {
      await page.getByRole("tab", { name: "Глубокий анализ" }).click();
      await page.getByRole("button", { name: "Запустить анализ" }).click();
      await page.getByTestId("health-score").filter({ hasText: "78" }).waitFor();
      await page.getByText("Удовлетворительно").waitFor();
      await page.getByText("2 предупреждений").waitFor();
      const cards = page.getByRole("article");
      assert.equal(await cards.count(), 3);
      await cards.first().getByRole("button").click();
      await cards.first().getByText("Как исправить").waitFor();
    }));

  it("shows the analyzer in English", () =>
    withAnalyzer(async (page) => {
      await page.getByRole("button", { name: "EN" }).click();
      await page.getByRole("button", { name: "Refresh" }).waitFor();
      await page.getByRole("region", { name: "CPU" }).getByText("CPU", { exact: true }).waitFor();
      await page.getByRole("heading", { name: "System analyzer" }).waitFor();
    }));
});
