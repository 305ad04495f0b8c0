import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { serveFolder } from "./support/static-server.mjs";
import { launchBrowser, openKeptPage } from "./support/browser.mjs";
import { gameAnswers } from "./support/fake-host.mjs";

const dist = process.env.VARNHOLT_UI_DIST ?? new URL("../dist", import.meta.url).pathname;
const CARDS = ["Язык приложения", "Внешний вид", "Обнаружение CS2", "Launch Options", "Резервные копии", "О программе"];

describe("settings screen in browser mode", () => {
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

  async function withSettings(options, body) {
    const { context, page, errors, release } = await openKeptPage(browser, { host: gameAnswers, ...options });
    try {
      await page.goto(server.url + "/settings");
      await page.getByRole("heading", { name: options.locale === "en-US" ? "Settings" : "Настройки" }).waitFor();
      await body(page, context);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await release();
    }
  }

  const panel = (page) => page.getByRole("region", { name: "Launch Options" });
  const result = (page) => page.getByTestId("launch-options-result");
  const flag = (page, text) => panel(page).getByRole("group").getByText(text, { exact: true });

  it("shows six cards in one column at most 672 px wide, with the sample detection and launch options", () =>
    withSettings({ locale: "ru-RU" }, async (page) => {
      await page.getByText("CS2 найден").waitFor();
      const regions = await page.locator("main").getByRole("region").evaluateAll((els) =>
        els.map((el) => ({ name: el.getAttribute("aria-label"), width: el.getBoundingClientRect().width })),
      );
      assert.deepEqual(regions.map((r) => r.name), CARDS);
      assert.ok(regions.every((r) => r.width <= 672 && r.width > 600), JSON.stringify(regions));

      await page.getByText("Текущие в Steam: -novid +exec autoexec (mock)").waitFor();
      assert.equal(await result(page).textContent(), "-novid +exec autoexec (mock)");
      assert.equal(await panel(page).getByRole("checkbox", { checked: true }).count(), 2);
      assert.deepEqual(await panel(page).getByRole("group").evaluateAll((els) => els.map((el) => el.getAttribute("aria-label"))), [
        "Производительность",
        "Графика",
        "Сеть",
        "Прочее",
      ]);
      await page.getByText("Нет резервных копий").waitFor();
      await page.getByText("Steam ID:").waitFor();
    }));

  it("ticks and unticks flags, keeps the options Steam held, copies the result and saves it", () =>
    withSettings({ locale: "ru-RU" }, async (page, context) => {
      await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: server.url });
      await page.getByText("Текущие в Steam: -novid +exec autoexec (mock)").waitFor();
      await flag(page, "-windowed").click();
      await flag(page, "-novid").click();
      assert.equal(await result(page).textContent(), "+exec autoexec (mock) -windowed");

      await panel(page).getByRole("button", { name: "Копировать" }).click();
      await page.getByText("Скопировано!").waitFor();
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "+exec autoexec (mock) -windowed");

      await page.getByRole("button", { name: "Сохранить в Steam" }).click();
      await page.getByText("Launch options сохранены в Steam!").waitFor();
      await page.getByText("Текущие в Steam: +exec autoexec (mock) -windowed").waitFor();

      // Unticking every flag leaves the option of Steam's that the table does not offer.
      for (const text of ["+exec autoexec", "-windowed"]) await flag(page, text).click();
      assert.equal(await result(page).textContent(), "(mock)");
      assert.equal(await page.getByRole("button", { name: "Сохранить в Steam" }).isDisabled(), false);

      // Coming back builds the panel afresh from what Steam holds. The binds screen must be shown
      // first: a second click while its script still loads would keep this panel as it is.
      await page.getByRole("link", { name: "Бинды" }).click();
      await page.getByRole("heading", { name: "Бинды", exact: true }).waitFor();
      await page.getByRole("link", { name: "Настройки" }).click();
      await page.getByText("Текущие в Steam: -novid +exec autoexec (mock)").waitFor();
      assert.equal(await result(page).textContent(), "-novid +exec autoexec (mock)");
    }));

  it("switches language and theme and keeps both in local storage", () =>
    withSettings({ locale: "ru-RU" }, async (page) => {
      assert.equal(await page.getByRole("button", { name: "Русский" }).getAttribute("aria-pressed"), "true");
      await page.getByRole("button", { name: "English" }).click();
      await page.getByRole("heading", { name: "Settings" }).waitFor();
      await page.getByRole("heading", { name: "Application language" }).waitFor();
      await page.getByText("CS2 detection").waitFor();
      await page.getByText("Backups", { exact: true }).waitFor();
      assert.equal(await page.evaluate(() => localStorage.getItem("varnholt.app.lang")), "en");
      assert.equal(await page.getByRole("button", { name: "English" }).getAttribute("aria-pressed"), "true");

      await page.getByRole("button", { name: "Light" }).click();
      assert.equal(await page.evaluate(() => document.documentElement.classList.contains("light")), true);
      assert.equal(await page.evaluate(() => localStorage.getItem("theme-storage")), '{"state":{"theme":"light"},"version":0}');
      await page.reload();
      await page.getByRole("heading", { name: "Settings" }).waitFor();
      assert.equal(await page.getByRole("button", { name: "Light" }).getAttribute("aria-pressed"), "true");
      await page.getByRole("button", { name: "Dark" }).click();
      assert.equal(await page.evaluate(() => document.documentElement.classList.contains("light")), false);
    }));

  it("shows the About rows", () =>
    withSettings({ locale: "ru-RU" }, async (page) => {
      const rows = await page
        .getByRole("region", { name: "О программе" })
        .locator("dl > div")
        .evaluateAll((els) => els.map((el) => [el.querySelector("dt").textContent, el.querySelector("dd").textContent]));
      assert.deepEqual(rows.map(([label]) => label), ["Приложенине", "Версия", "Платформа", "Автор", "Команда"]);
      assert.match(rows[1][1], /^\d+\.\d+\.\d+$/);
      assert.equal(rows[2][1], "Linux");
      assert.equal(rows[4][1], "Varnholt");
    }));
});
