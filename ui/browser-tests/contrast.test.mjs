// Every screen's texts read at 4.5:1 or more against what is behind them, in both themes.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { servedBuild } from "./support/browser-suite.mjs";
import { openPage } from "./support/browser.mjs";
import { lowContrastTexts } from "./support/contrast.mjs";
import { everySample } from "./support/fake-host.mjs";

const SCREENS = ["/", "/constructor", "/binds", "/pros", "/analyzer", "/hardware", "/optimizer", "/settings"];

describe("text contrast", () => {
  const suite = servedBuild();

  for (const theme of ["dark", "light"]) {
    it(`keeps every screen's text at 4.5:1 or more in the ${theme} theme`, async () => {
      const { context, page, errors } = await openPage(suite.browser, { width: 1366, height: 768, host: everySample() });
      try {
        await context.addInitScript((chosen) => {
          localStorage.setItem("theme-storage", JSON.stringify({ state: { theme: chosen }, version: 0 }));
        }, theme);
        const failures = {};
        await page.goto(suite.server.url + SCREENS[0]);
        for (const path of SCREENS) {
          if (path !== SCREENS[0]) {
            // Reached through the sidebar, without loading the page anew; the screen left behind
            // is marked, so the wait is for the one opened.
            await page.evaluate(() => document.querySelectorAll("main h1, main [role=tablist]").forEach((el) => el.setAttribute("data-left", "")));
            await page.locator(`nav a[href="${path}"]`).click();
          }
          await page.locator("main h1:not([data-left]), main [role=tablist]:not([data-left])").first().waitFor();
          // Screens that load show their loaded state; the sample answers come at once.
          await page.waitForFunction(() => !document.querySelector("main .animate-pulse, main .animate-spin"));
          // A screen that fades in is read once the fade has ended, not halfway through it.
          await page.waitForFunction(() =>
            document.getAnimations().every((a) => a.playState !== "running" || a.effect?.getComputedTiming().iterations === Infinity),
          );
          const low = await page.evaluate(lowContrastTexts, 4.5);
          if (low.length) failures[path] = low;
        }
        assert.deepEqual(failures, {});
        assert.deepEqual(errors.map(String), []);
      } finally {
        await context.close();
      }
    });
  }
});
