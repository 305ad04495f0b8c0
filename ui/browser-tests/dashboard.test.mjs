import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { openPage } from "./support/browser.mjs";
import { servedBuild } from "./support/browser-suite.mjs";
import { gameAnswers, hardwareAnswers } from "./support/fake-host.mjs";

/** What the dashboard reads: the game, its configuration and the system. */
const DASHBOARD = { ...gameAnswers, ...hardwareAnswers };

describe("dashboard in browser mode", () => {
  const suite = servedBuild();

  it("summarises the sample game, system and crosshair, and switches and labels profiles", async () => {
    const { context, page, errors } = await openPage(suite.browser, { host: DASHBOARD });
    await page.goto(suite.server.url + "/");
    await page.getByRole("heading", { name: "Обзор" }).waitFor();
    await page.getByText("CS2 найден").waitFor();
    await page.getByText("Steam Cloud без предупреждений").waitFor();
    await page.getByText("32.0 ГБ всего").waitFor();
    await page.getByText("4.20 ГГц").waitFor();
    const crosshair = page.getByRole("region", { name: "Текущий прицел" });
    await crosshair.locator("[data-preview=crosshair] svg").waitFor();

    const card = page.getByRole("region", { name: "CS2" });
    const rows = card.locator("[data-active]");
    assert.equal(await rows.count(), 2);
    await rows.nth(1).getByPlaceholder("Например, Основной").fill("  Второй  ");
    await rows.nth(1).getByRole("button").first().click();
    await card.locator('[data-active="true"]').getByText("Второй").waitFor();
    await card.getByText("Steam ID: 987654321").waitFor();
    const stored = await page.evaluate(() => localStorage.getItem("steam-profile-labels-storage"));
    assert.deepEqual(JSON.parse(stored), { state: { labels: { 987654321: "Второй" } }, version: 0 });
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("shows the English variants and runs the translator in English mode", async () => {
    const { context, page, errors } = await openPage(suite.browser, { locale: "en-US", host: DASHBOARD });
    await page.goto(suite.server.url + "/");
    await page.getByText("Max frequency").waitFor();
    await page.getByText("4.20 GHz").waitFor();
    await page.getByText(/eDPI, \w+ sensitivity$/).first().waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });
});
