// Builds the interface into a temporary folder with the update site pointed at a test server.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "vite";

const uiDir = fileURLToPath(new URL("../..", import.meta.url));

export async function buildWithUpdateSite(site) {
  const outDir = await mkdtemp(join(tmpdir(), "varnholt-ui-"));
  const previous = process.env.VITE_UPDATE_SITE;
  process.env.VITE_UPDATE_SITE = site;
  try {
    await build({ root: uiDir, logLevel: "error", build: { outDir, emptyOutDir: true } });
  } catch (error) {
    await rm(outDir, { recursive: true, force: true });
    throw error;
  } finally {
    if (previous === undefined) delete process.env.VITE_UPDATE_SITE;
    else process.env.VITE_UPDATE_SITE = previous;
  }
  return { dir: outDir, remove: () => rm(outDir, { recursive: true, force: true }) };
}
