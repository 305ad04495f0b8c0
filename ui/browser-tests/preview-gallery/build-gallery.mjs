// Builds the preview gallery into a temporary folder, with the interface's pictures.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import react from "@vitejs/plugin-react";
import { build } from "vite";

const galleryDir = fileURLToPath(new URL(".", import.meta.url));
const publicDir = fileURLToPath(new URL("../../public", import.meta.url));

export async function buildPreviewGallery() {
  const outDir = await mkdtemp(join(tmpdir(), "varnholt-gallery-"));
  await build({
    configFile: false,
    root: galleryDir,
    publicDir,
    logLevel: "error",
    plugins: [react()],
    build: { outDir, emptyOutDir: true, assetsInlineLimit: 0 },
  });
  return { dir: outDir, remove: () => rm(outDir, { recursive: true, force: true }) };
}
