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
