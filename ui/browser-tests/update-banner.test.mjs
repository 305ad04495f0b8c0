import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { buildWithUpdateSite } from "./support/build-with-site.mjs";
import { serveManifest } from "./support/manifest-server.mjs";
import { serveFolder } from "./support/static-server.mjs";
import { launchBrowser, openPage } from "./support/browser.mjs";
import { gameAnswers, hardwareAnswers } from "./support/fake-host.mjs";

/** What the dashboard reads: the game, its configuration and the system. */
const DASHBOARD = { ...gameAnswers, ...hardwareAnswers };

const SHA = "0123456789abcdef".repeat(4);
let manifestFor = () => ({});

describe("update banner against a loopback manifest server", () => {
  let site;
  let built;
  let server;
  let browser;
  before(async () => {
    site = await serveManifest((base) => manifestFor(base));
    built = await buildWithUpdateSite(site.url);
    server = await serveFolder(built.dir);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    await site?.close();
    await built?.remove();
  });

  it("offers a newer version in a banner and a toast; the download opens the address", async () => {
    manifestFor = (base) => ({ version: "0.0.14", url: `${base}/downloads/varnholt.exe`, sha256: SHA, notes: "" });
    const { context, page } = await openPage(browser, { locale: "ru-RU", host: DASHBOARD });
    await page.goto(server.url + "/");
    const banner = page.getByRole("status");
    await banner.getByText("Доступна Varnholt 0.0.14").waitFor();
    await banner.getByText("Скачай новую portable-утилиту и запускай ее напрямую.").waitFor();
    await page.getByText("Varnholt 0.0.14", { exact: true }).waitFor();
    const [popup] = await Promise.all([context.waitForEvent("page"), banner.getByRole("button", { name: "Скачать" }).click()]);
    await popup.waitForLoadState();
    assert.equal(popup.url(), `${site.url}/downloads/varnholt.exe`);
    const query = site.queries.at(-1);
    assert.deepEqual([query.lang, query.current], ["ru", "0.0.13"]);
    assert.match(query.t, /^\d+$/);
    await context.close();
  });

  it("picks the English variants for a stored English language", async () => {
    manifestFor = (base) => ({
      version: "v0.1.0",
      url: `${base}/downloads/ru.exe`,
      url_en: `${base}/downloads/en.exe`,
      sha256: SHA,
      notes: "",
      notes_en: "Faster start",
    });
    const { context, page } = await openPage(browser, { locale: "ru-RU", host: DASHBOARD });
    await page.addInitScript(() => localStorage.setItem("varnholt.app.lang", "en"));
    await page.goto(server.url + "/");
    const banner = page.getByRole("status");
    await banner.getByText("Varnholt v0.1.0 is available").waitFor();
    await banner.getByText("Faster start").waitFor();
    const [popup] = await Promise.all([context.waitForEvent("page"), banner.getByRole("button", { name: "Download" }).click()]);
    await popup.waitForLoadState();
    assert.equal(popup.url(), `${site.url}/downloads/en.exe`);
    await context.close();
  });

  it("shows nothing for the same version or a manifest outside the downloads", async () => {
    for (const make of [
      (base) => ({ version: "0.0.13", url: `${base}/downloads/x.exe`, sha256: SHA, notes: "" }),
      (base) => ({ version: "0.0.14", url: `${base}/elsewhere/x.exe`, sha256: SHA, notes: "" }),
    ]) {
      manifestFor = make;
      const { context, page } = await openPage(browser, { locale: "de-DE", host: DASHBOARD });
      const asked = site.queries.length;
      await page.goto(server.url + "/");
      await page.getByRole("heading", { name: "Overview" }).waitFor();
      while (site.queries.length === asked) await page.waitForTimeout(20);
      assert.equal(site.queries.at(-1).lang, "ru");
      await page.waitForTimeout(300);
      assert.equal(await page.getByRole("status").count(), 0);
      await context.close();
    }
  });
});
