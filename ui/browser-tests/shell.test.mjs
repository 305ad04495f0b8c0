import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { serveFolder } from "./support/static-server.mjs";
import { launchBrowser, openPage } from "./support/browser.mjs";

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

  it("renders the page without script errors", async () => {
    const { context, page, errors } = await openPage(browser);
    await page.goto(server.url + "/");
    await page.getByText("Varnholt").first().waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });
});
