import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { servedBuild } from "./support/browser-suite.mjs";
import { openPage } from "./support/browser.mjs";
import { everySample } from "./support/fake-host.mjs";

/**
 * Before the page's scripts: counts the intervals running and the listeners on the window and the
 * document, each kind by its event, so that what a screen leaves behind shows once it is left.
 */
function countWhatRuns() {
  const intervals = new Set();
  const { setInterval: set, clearInterval: clear } = window;
  window.setInterval = (...args) => {
    const id = set(...args);
    intervals.add(id);
    return id;
  };
  window.clearInterval = (id) => {
    intervals.delete(id);
    clear(id);
  };
  const listeners = new Map();
  const named = (target) => (target === window ? "window" : target === document ? "document" : null);
  const { addEventListener: add, removeEventListener: remove } = EventTarget.prototype;
  // Only the page's own scripts count, not the browser driver's.
  const fromPage = () => /\/assets\/[^\s)]+\.js/.test(new Error().stack ?? "");
  const slot = (target, type, listener, options) => {
    const name = named(target);
    if (!name || !fromPage()) return null;
    const capture = typeof options === "boolean" ? options : Boolean(options?.capture);
    return listener ? [`${name} ${type}${capture ? " (capture)" : ""}`, listener] : null;
  };
  EventTarget.prototype.addEventListener = function (type, listener, options) {
    const found = slot(this, type, listener, options);
    if (found) {
      const [key, fn] = found;
      if (!listeners.has(key)) listeners.set(key, new Set());
      listeners.get(key).add(fn);
    }
    return add.call(this, type, listener, options);
  };
  EventTarget.prototype.removeEventListener = function (type, listener, options) {
    const found = slot(this, type, listener, options);
    if (found) listeners.get(found[0])?.delete(found[1]);
    return remove.call(this, type, listener, options);
  };
  window.__running = () => ({
    intervals: intervals.size,
    listeners: Object.fromEntries([...listeners].filter(([, fns]) => fns.size > 0).map(([key, fns]) => [key, fns.size])),
  });
}

/** What of `after` is more than `before`: the intervals and listeners a walk left running. */
function leftOver(before, after) {
  const extra = {};
  if (after.intervals > before.intervals) extra.intervals = after.intervals - before.intervals;
  for (const [key, count] of Object.entries(after.listeners)) {
    if (count > (before.listeners[key] ?? 0)) extra[key] = count - (before.listeners[key] ?? 0);
  }
  return extra;
}

// Clicks made in the page, as a player's reach it.
const click = (page, selector, index = 0) =>
  page.evaluate(([css, at]) => document.querySelectorAll(css)[at].click(), [selector, index]);

describe("leaving a screen", () => {
  const suite = servedBuild();

  it("every screen and tab, once left, leaves no interval or window listener running", async () => {
    const { context, page, errors } = await openPage(suite.browser, { locale: "ru-RU", host: everySample() });
    try {
      await context.addInitScript(countWhatRuns);
      await page.goto(suite.server.url + "/");
      await page.getByRole("heading", { name: "Обзор" }).waitFor();
      const atStart = await page.evaluate(() => window.__running());

      const paths = await page.locator("nav a[href]").evaluateAll((links) => links.map((link) => link.getAttribute("href")));
      for (const path of paths) {
        await click(page, `nav a[href="${path}"]`);
        await page.waitForURL((url) => url.pathname === path);
        await page.locator("main h1, main h2").first().waitFor();
        const tabs = await page.locator('main [role="tab"]').count();
        for (let tab = 0; tab <= tabs; tab++) {
          if (tab < tabs) await click(page, 'main [role="tab"]', tab);
          // A part drawn after the first frame holds its place as busy until it is in.
          await page.waitForFunction(() => !document.querySelector('main [aria-busy="true"]'));
        }
      }

      await click(page, 'nav a[href="/"]');
      await page.getByRole("heading", { name: "Обзор" }).waitFor();
      // The screens' clean-ups run once the dashboard is in; whatever stays is left over.
      const settled = await page
        .waitForFunction(
          (before) => {
            const now = window.__running();
            const extra = Object.entries(now.listeners).some(([key, count]) => count > (before.listeners[key] ?? 0));
            return !extra && now.intervals <= before.intervals;
          },
          atStart,
          { timeout: 15_000 },
        )
        .then(
          () => true,
          () => false,
        );
      if (!settled) assert.deepEqual(leftOver(atStart, await page.evaluate(() => window.__running())), {});
      assert.deepEqual(errors.map(String), []);
    } finally {
      await context.close();
    }
  });
});
