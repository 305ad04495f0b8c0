import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { serveFolder } from "./support/static-server.mjs";
import { launchBrowser, openKeptPage } from "./support/browser.mjs";
import { everySample } from "./support/fake-host.mjs";

const dist = process.env.VARNHOLT_UI_DIST ?? new URL("../dist", import.meta.url).pathname;

describe("shell in browser mode", () => {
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

  async function withPage(options, body) {
    const { page, errors, release } = await openKeptPage(browser, { host: everySample(), ...options });
    try {
      await body(page);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await release();
    }
  }

  it("opens in Russian, navigates between screens and renders unknown paths as Not Found", () =>
    withPage({ locale: "ru-RU" }, async (page) => {
      await page.goto(server.url + "/");
      await page.getByRole("heading", { name: "Обзор" }).waitFor();
      await page.getByRole("link", { name: "Бинды" }).click();
      await page.getByRole("heading", { name: "Бинды", exact: true }).waitFor();
      assert.equal(new URL(page.url()).pathname, "/binds");
      assert.equal(await page.getByRole("link", { name: "Бинды" }).getAttribute("aria-current"), "page");
      assert.equal(await page.getByRole("link", { name: "Обзор" }).getAttribute("aria-current"), null);

      await page.goto(server.url + "/settings");
      await page.getByRole("heading", { name: "Настройки" }).waitFor();
      await page.goto(server.url + "/nowhere");
      await page.getByText("Not Found").waitFor();
      await page.getByRole("link", { name: "Про-игроки" }).waitFor();
    }));

  it("switches to English and back, and remembers the language across restarts", () =>
    withPage({ locale: "ru-RU" }, async (page) => {
      await page.goto(server.url + "/hardware");
      await page.getByRole("button", { name: "EN" }).click();
      await page.getByRole("heading", { name: "Hardware", exact: true }).waitFor();
      assert.equal(await page.evaluate(() => localStorage.getItem("varnholt.app.lang")), "en");
      await page.getByRole("link", { name: "Pro Players" }).waitFor();
      assert.equal(await page.getByRole("button", { name: "Minimize" }).getAttribute("title"), "Minimize");

      await page.reload();
      await page.getByRole("heading", { name: "Hardware", exact: true }).waitFor();
      await page.getByRole("button", { name: "RU" }).click();
      await page.getByRole("heading", { name: "Железо" }).waitFor();
      assert.equal(await page.evaluate(() => localStorage.getItem("varnholt.app.lang")), "ru");
    }));

  it("starts in English for a browser language other than Russian", () =>
    withPage({ locale: "de-DE" }, async (page) => {
      await page.goto(server.url + "/");
      await page.getByRole("heading", { name: "Overview" }).waitFor();
    }));

  it("applies the stored theme at start", () =>
    withPage({}, async (page) => {
      const rootIsLight = () => page.evaluate(() => document.documentElement.classList.contains("light"));
      const background = () => page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue("--background").trim());
      await page.goto(server.url + "/");
      await page.getByRole("heading").first().waitFor();
      assert.equal(await rootIsLight(), false);
      assert.equal(await background(), "224 72% 5%");

      await page.evaluate(() => localStorage.setItem("theme-storage", '{"state":{"theme":"light"},"version":0}'));
      await page.reload();
      await page.waitForFunction(() => document.documentElement.classList.contains("light"));
      assert.equal(await background(), "0 0% 100%");
    }));

  it("window buttons do nothing outside the desktop shell", () =>
    withPage({}, async (page) => {
      await page.goto(server.url + "/");
      await page.getByRole("button", { name: "Свернуть" }).click();
      await page.getByRole("button", { name: "Закрыть" }).click();
      await page.getByRole("heading", { name: "Обзор" }).waitFor();
    }));

  it("fits the sidebar to the window width", () =>
    withPage({ width: 1200, height: 800 }, async (page) => {
      await page.goto(server.url + "/");
      const nav = page.getByRole("navigation");
      assert.equal((await nav.boundingBox()).width, 64);
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.getByText("Precision Control").waitFor();
      assert.equal((await nav.boundingBox()).width, 256);
      await page.getByText("v0.0.13").waitFor();
    }));

  for (const [deviceScaleFactor, pixels] of [
    [1, 38],
    [2, 76],
  ]) {
    it(`shows the logo at its box's own pixels at device pixel ratio ${deviceScaleFactor}`, () =>
      withPage({ locale: "ru-RU", deviceScaleFactor }, async (page) => {
        const copies = [];
        page.on("response", (response) => {
          const path = new URL(response.url()).pathname;
          if (/^\/brand\/lumora-app-icon-\d+\.png$/.test(path)) copies.push(path);
        });
        const fetched = page.waitForResponse((response) => /lumora-app-icon-\d+\.png$/.test(response.url()));
        await page.goto(server.url + "/");
        await fetched;
        const logo = page.locator("nav .sidebar-logo");
        // 40 px less the box's border, square, from the copy made for this ratio only.
        const box = await logo.boundingBox();
        assert.deepEqual([box.width, box.height], [38, 38]);
        const shot = (await logo.screenshot()).toString("base64");
        assert.deepEqual(copies, [`/brand/lumora-app-icon-${pixels}.png`]);
        // The centre of the logo as drawn is its orange dot.
        const [r, g, b] = await page.evaluate(async (png) => {
          const img = new Image();
          img.src = `data:image/png;base64,${png}`;
          await img.decode();
          const canvas = document.createElement("canvas");
          canvas.width = img.naturalWidth;
          canvas.height = img.naturalHeight;
          const context = canvas.getContext("2d");
          context.drawImage(img, 0, 0);
          return [...context.getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data];
        }, shot);
        assert.ok(r > 150 && r > g && g > b && b < 80, `centre ${r},${g},${b}`);
      }));
  }
});
