// Debian's Chromium, headless, driven by playwright-core; never a downloaded browser.
import { chromium } from "playwright-core";
import { answering, installFakeHost } from "./fake-host.mjs";

const FLAGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
  "--disable-quic",
];

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.VARNHOLT_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: FLAGS,
  });
}

/**
 * A fresh page (own storage) in the given language, sized like the main window. `host`, the
 * answers the page's commands get (a table or a handler), installs the fake host; without it
 * the page runs as in a plain browser, where every command fails.
 */
export async function openPage(browser, { locale = "ru-RU", width = 1360, height = 860, deviceScaleFactor = 1, host } = {}) {
  const context = await browser.newContext({ locale, viewport: { width, height }, deviceScaleFactor });
  if (host) await installFakeHost(context, typeof host === "function" ? host : answering(host));
  // Waits may take long on a small, busy machine; a wait that fails still fails.
  context.setDefaultTimeout(60_000);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  return { context, page, errors };
}

// Tabs kept between tests, by browser and by what a context fixes (language, pixel ratio, host).
const keptTabs = new WeakMap();

/**
 * A page for one test in a tab kept for the browser's life: tests with the same language, pixel
 * ratio and host share one tab, so its renderer and the bundle it has compiled are kept (a fresh
 * context starts a renderer that compiles the bundle anew, about half of a short test's time). The test
 * gets the tab as new: blank, the storage, cookies and permissions of the sites it opened cleared,
 * the pointer off the page, the viewport it asks for, its own host answers and error list.
 * `release()` readies the tab for the next test. Tests that change the context itself (init
 * scripts) use openPage.
 */
export async function openKeptPage(browser, { locale = "ru-RU", width = 1360, height = 860, deviceScaleFactor = 1, host } = {}) {
  const key = `${locale} ${deviceScaleFactor} ${Boolean(host)}`;
  if (!keptTabs.has(browser)) keptTabs.set(browser, new Map());
  const idle = keptTabs.get(browser);
  const tab = idle.get(key)?.pop() ?? (await keptTab(browser, { locale, width, height, deviceScaleFactor, host: Boolean(host) }));
  tab.answer = host && (typeof host === "function" ? host : answering(host));
  const size = tab.page.viewportSize();
  if (size.width !== width || size.height !== height) await tab.page.setViewportSize({ width, height });
  const errors = [];
  const onError = (error) => errors.push(error);
  tab.page.on("pageerror", onError);
  const release = async () => {
    tab.page.off("pageerror", onError);
    tab.answer = () => {
      throw "The test has ended";
    };
    try {
      await reset(tab);
      idle.set(key, [...(idle.get(key) ?? []), tab]);
    } catch {
      await tab.context.close().catch(() => {});
    }
  };
  return { context: tab.context, page: tab.page, errors, release };
}

async function keptTab(browser, { host, ...options }) {
  const { context, page } = await openPage(browser, {
    ...options,
    host: host ? (command, args) => tab.answer(command, args) : undefined,
  });
  const tab = { context, page, origins: new Set(), answer: null };
  page.on("framenavigated", (frame) => {
    const { origin } = new URL(frame.url());
    if (origin.startsWith("http")) tab.origins.add(origin);
  });
  return tab;
}

async function reset(tab) {
  await Promise.all(tab.context.pages().filter((other) => other !== tab.page).map((other) => other.close()));
  await tab.page.goto("about:blank");
  const session = await tab.context.newCDPSession(tab.page);
  for (const origin of tab.origins) await session.send("Storage.clearDataForOrigin", { origin, storageTypes: "all" });
  await session.detach();
  tab.origins.clear();
  await tab.context.clearCookies();
  await tab.context.clearPermissions();
  await tab.page.mouse.move(-1, -1);
}
