// Every screen and each tab of its tab bars, in both languages and both themes, as axe-core
// reads them: nothing reported, and the page's language is the interface's.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { servedBuild } from "./support/browser-suite.mjs";
import { openPage } from "./support/browser.mjs";
import { everySample } from "./support/fake-host.mjs";

const SCREENS = ["/", "/constructor", "/binds", "/pros", "/analyzer", "/hardware", "/optimizer", "/settings"];
const APPLY_ALL = /^(Применить всё|Apply all)$/;
const axeSource = readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

/** Screens that load show their loaded state (the sample answers come at once), faded in in full. */
async function loaded(page) {
  await page.waitForFunction(() => !document.querySelector("main .animate-pulse, main .animate-spin, [aria-busy='true']"));
  await page.evaluate(() =>
    Promise.allSettled(document.getAnimations().filter((a) => a.effect?.getTiming().iterations !== Infinity).map((a) => a.finished)),
  );
}

/** axe's findings on the page as drawn, one line per rule and element. */
async function findings(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(await axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ["violations"] });
    return result.violations.flatMap((v) =>
      v.nodes.map((n) => `${v.id}: ${n.target.join(" ")}${v.id === "color-contrast" ? ` ${n.any[0]?.message}` : ""}`),
    );
  });
}

/** Every screen and tab in one theme, reached through the sidebar as a player would: findings by place. */
async function screenFindings(browser, url, locale, lang, theme) {
  const { context, page, errors } = await openPage(browser, { locale, width: 1366, height: 768, host: everySample() });
  try {
    await context.addInitScript((chosen) => {
      localStorage.setItem("theme-storage", JSON.stringify({ state: { theme: chosen }, version: 0 }));
    }, theme);
    const failures = {};
    const check = async (where) => {
      await loaded(page);
      const found = await findings(page);
      const pageLang = await page.evaluate(() => document.documentElement.lang);
      if (pageLang !== lang) found.push(`html lang is "${pageLang}"`);
      if (found.length) failures[`${theme} ${where}`] = found;
    };
    await page.goto(url + SCREENS[0]);
    for (const path of SCREENS) {
      if (path !== SCREENS[0]) {
        // The screen left behind is marked, so the wait is for the heading of the one opened.
        await page.evaluate(() => document.querySelector("main h1")?.setAttribute("data-left", ""));
        await page.locator(`nav a[href="${path}"]`).click();
      }
      await page.locator("main h1:not([data-left])").first().waitFor({ state: "attached" });
      await check(path);
      const tabs = page.locator("main [role=tab]");
      for (let i = 1; i < (await tabs.count()); i++) {
        await tabs.nth(i).click();
        await check(`${path} ${await tabs.nth(i).textContent()}`);
      }
    }
    await page.locator('nav a[href="/constructor"]').click();
    await page.getByRole("button", { name: APPLY_ALL }).click();
    await page.getByRole("dialog").waitFor();
    await check("the autoexec preview");
    return { failures, errors: errors.map(String) };
  } finally {
    await context.close();
  }
}

describe("accessibility", () => {
  const suite = servedBuild();

  for (const [locale, lang] of [["ru-RU", "ru"], ["en-US", "en"]]) {
    it(`reports nothing on any screen in ${lang}, in both themes`, async () => {
      const url = suite.server.url;
      const runs = await Promise.all(["dark", "light"].map((theme) => screenFindings(suite.browser, url, locale, lang, theme)));
      const failures = Object.assign({}, ...runs.map((run) => run.failures));
      assert.deepEqual(failures, {}, JSON.stringify(failures, null, 1));
      assert.deepEqual(runs.flatMap((run) => run.errors), []);
    });
  }
});

describe("scrolling from the keyboard", () => {
  const suite = servedBuild();

  it("reaches the autoexec preview's listings with Tab and scrolls them with the keys", async () => {
    const { context, page, errors } = await openPage(suite.browser, { width: 1366, height: 768, host: everySample() });
    try {
      await page.goto(suite.server.url + "/constructor");
      await page.getByRole("button", { name: APPLY_ALL }).click();
      const dialog = page.getByRole("dialog");
      await dialog.waitFor();
      const scrolled = {};
      for (const [name, box, key] of [
        ["listing", dialog.getByRole("list", { name: "autoexec.cfg" }), "PageDown"],
        ["skipped", dialog.getByRole("region", { name: "Пропущено для MVP" }), "ArrowDown"],
      ]) {
        // Tab moves through the dialog until the box has the focus.
        for (let presses = 0; presses < 30 && !(await box.evaluate((el) => el === document.activeElement)); presses++)
          await page.keyboard.press("Tab");
        const overflows = await box.evaluate((el) => el.scrollHeight > el.clientHeight);
        await page.keyboard.press(key);
        await page.waitForFunction((el) => el.scrollTop > 0, await box.elementHandle());
        scrolled[name] = { focused: await box.evaluate((el) => el === document.activeElement), overflows };
      }
      assert.deepEqual(scrolled, {
        listing: { focused: true, overflows: true },
        skipped: { focused: true, overflows: true },
      });
      assert.deepEqual(errors.map(String), []);
    } finally {
      await context.close();
    }
  });
});
