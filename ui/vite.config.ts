import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import type { Plugin } from "vite";

/** The development server's page gets the fake host before its own scripts; the build never does. */
const devHost: Plugin = {
  name: "varnholt-dev-host",
  apply: "serve",
  transformIndexHtml: () => [{ tag: "script", attrs: { type: "module", src: "/fake-host/dev.mjs" }, injectTo: "head-prepend" }],
};

export default defineConfig({
  plugins: [react(), tailwindcss(), devHost],
  server: { host: "127.0.0.1", port: 1420, strictPort: true },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    // Pictures stay files of their own; the host serves every file from its table.
    assetsInlineLimit: 0,
    // No preload links for a chunk's imports: the web view keeps no copy of a fetch nothing uses
    // yet, so each preloaded file was fetched twice. A chunk's imports are fetched when it is read.
    modulePreload: false,
    // Non-ASCII characters escaped: the engine then holds a script's source at one byte a
    // character instead of two and parses it about a tenth faster.
    rolldownOptions: { output: { charset: "ascii" } },
  },
  test: {
    environment: "jsdom",
    include: ["src/**/*.test.{ts,tsx}"],
    restoreMocks: true,
    // The suite shares the machine with the rest of the build's tests; a hook that imports the
    // phrase dictionary is transformed there as slowly as a test runs.
    testTimeout: 30_000,
    hookTimeout: 30_000,
    teardownTimeout: 60_000,
    // Worker threads, at most one per processor this process may use: a thread starts without a
    // process of its own, where a forked worker must boot Node.js within the runner's fixed start
    // limit, which a loaded two-core machine overran.
    pool: "threads",
    maxWorkers: Math.max(1, Math.min(4, availableParallelism())),
    unstubGlobals: true,
  },
});
