// English mode, every screen: each sidebar entry, each tab of a screen's tab bars and
// the panels one click opens, in English; no Russian text may remain outside the
// player's own data. New screens and tabs join by being in the sidebar or a tab bar.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { servedBuild } from "./support/browser-suite.mjs";
import { openPage } from "./support/browser.mjs";
import { untranslatedTexts } from "./support/untranslated.mjs";
import { everySample } from "./support/fake-host.mjs";

// Buttons that open a panel or dialog with texts of its own, by their English name.
const ONE_CLICK_PANELS = [
  /^Apply all$/, // the constructor's autoexec preview
  /^Run analysis$/, // deep analysis
  /^View$/, // a recorded session
  /^Show$/, // the optimizer's bulk apply
  /^Why does it matter\?$/, // a tweak's explanation
  /^How to fix/, // an analysis finding
];

/** Two animation frames: the translator's pass after the last change has run. */
const translatorSettled = (page) =>
  page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

/**
 * What stays Russian once loading is over; waits out texts caught between a change and its
 * translation. Both waits are long enough for a small machine busy with other tests.
 */
async function remainingRussian(page) {
  const deadline = Date.now() + 10_000;
  for (;;) {
    await page.waitForFunction(() => document.querySelector("[aria-busy='true'], [aria-busy='']") === null);
    await translatorSettled(page);
    const found = await untranslatedTexts(page);
    if (found.length === 0 || Date.now() > deadline) return found;
    await page.waitForTimeout(200);
  }
}

describe("English mode in browser mode", () => {
  const suite = servedBuild();

  it("shows no Russian text on any screen, tab or one-click panel", async () => {
    const { context, page, errors } = await openPage(suite.browser, { locale: "en-US", host: everySample() });
    const failures = [];
    const check = async (where) => {
      const left = await remainingRussian(page);
      if (left.length > 0) failures.push(`${where}:\n    ${left.join("\n    ")}`);
    };
    const opened = new Set();
    const checkPanels = async (where) => {
      for (const name of ONE_CLICK_PANELS) {
        const button = page.locator("main").getByRole("button", { name }).first();
        if (opened.has(name) || !(await button.isVisible()) || !(await button.isEnabled())) continue;
        opened.add(name);
        await button.click();
        await check(`${where} after "${name.source}"`);
        const dialog = page.getByRole("dialog");
        if (await dialog.isVisible()) await dialog.getByRole("button", { name: "Close" }).first().click();
      }
    };
    try {
      await page.goto(suite.server.url + "/");
      await page.locator("nav a[href]").first().waitFor();
      const routes = await page.locator("nav a[href]").evaluateAll((links) => links.map((link) => link.getAttribute("href")));
      assert.ok(routes.length >= 8, `sidebar routes: ${routes}`);
      for (const route of routes) {
        await page.goto(suite.server.url + route);
        await page.locator("main h1, main [role='tablist']").first().waitFor();
        await check(route);
        const tabs = page.locator("main [role='tab']");
        const tabNames = await tabs.allTextContents();
        for (let index = 0; index < tabNames.length; index++) {
          await tabs.nth(index).click();
          const where = `${route} tab "${tabNames[index].trim()}"`;
          await check(where);
          await checkPanels(where);
        }
        if (tabNames.length === 0) await checkPanels(route);
      }
      assert.deepEqual(failures, []);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await context.close();
    }
  });
});
