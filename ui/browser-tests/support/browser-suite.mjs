// The built page served on loopback and a headless browser, for one describe block.
import { after, before } from "node:test";
import { serveFolder } from "./static-server.mjs";
import { launchBrowser } from "./browser.mjs";

const dist = process.env.VARNHOLT_UI_DIST ?? new URL("../../dist", import.meta.url).pathname;

/** Call inside describe(); the returned object holds `server` and `browser` once the suite runs. */
export function servedBuild() {
  const suite = { server: null, browser: null };
  before(async () => {
    suite.server = await serveFolder(dist);
    suite.browser = await launchBrowser();
  });
  after(async () => {
    await suite.browser?.close();
    await suite.server?.close();
  });
  return suite;
}
