// The built page answers nothing itself: the sample answers belong to the fake host that the
// browser tests and the development server install.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import { join } from "node:path";

const dist = process.env.VARNHOLT_UI_DIST ?? new URL("../dist", import.meta.url).pathname;
const SAMPLE_MARKS = ["Mock: applied", "mock/autoexec.cfg", "(mock)", "__varnholtDevHost"];

describe("the built page", () => {
  it("holds no sample answer and no fake host", async () => {
    const files = (await readdir(dist, { recursive: true })).filter((name) => /\.(js|html)$/.test(name));
    assert.ok(files.some((name) => name.endsWith(".js")), `no scripts in ${dist}`);
    const found = [];
    for (const name of files) {
      const text = await readFile(join(dist, name), "utf8");
      for (const mark of SAMPLE_MARKS) if (text.includes(mark)) found.push(`${name}: ${mark}`);
    }
    assert.deepEqual(found, []);
  });
});
