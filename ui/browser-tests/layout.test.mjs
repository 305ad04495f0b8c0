// What a player sees of the layout at the small window size: page margins, checkboxes,
// setting names and number boxes, and the autoexec preview's long lines.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { servedBuild } from "./support/browser-suite.mjs";
import { openKeptPage } from "./support/browser.mjs";
import { pixelsAt } from "./preview-gallery/pixels.mjs";
import { everySample } from "./support/fake-host.mjs";

const SMALL_WINDOW = { locale: "ru-RU", width: 1366, height: 768 };

describe("layout in browser mode", () => {
  const suite = servedBuild();

  async function withPage(path, body) {
    const { page, errors, release } = await openKeptPage(suite.browser, { ...SMALL_WINDOW, host: everySample() });
    try {
      await page.goto(suite.server.url + path);
      await body(page);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await release();
    }
  }

  it("keeps the settings page at the shell's one margin and shows unticked checkboxes plainly", () =>
    withPage("/settings", async (page) => {
      const heading = page.getByRole("heading", { level: 1, name: "Настройки" });
      await heading.waitFor();
      const [main, title] = await Promise.all([page.locator("main"), heading].map((l) => l.evaluate((el) => el.getBoundingClientRect().toJSON())));
      assert.equal(title.x - main.x, 24);
      assert.equal(title.y - main.y, 24);

      const box = page.locator('input[type="checkbox"]:not(:checked)').first();
      await box.scrollIntoViewIfNeeded();
      const r = await box.evaluate((el) => el.getBoundingClientRect().toJSON());
      // The brightest pixel across the box's left edge against the background beside it.
      const y = r.y + r.height / 2;
      const [outside, ...edge] = await pixelsAt(page, [[r.x - 4, y], [r.x, y], [r.x + 1, y], [r.x + 2, y]]);
      const contrast = Math.max(...edge.map((pixel) => pixel.reduce((sum, channel, i) => sum + Math.abs(channel - outside[i]), 0)));
      assert.ok(contrast > 150, `the unticked box's edge ${edge.join(" ")} is too close to its background ${outside}`);
    }));

  it("wraps long setting names only between words or after an underscore and shows whole values", () =>
    withPage("/constructor", async (page) => {
      await page.getByRole("tab", { name: "Звук" }).click();
      const boxes = page.getByRole("spinbutton");
      await boxes.first().waitFor();
      await boxes.first().fill("0.3018");
      const clipped = await boxes.evaluateAll((inputs) => inputs.filter((input) => input.scrollWidth > input.clientWidth).map((input) => input.value));
      assert.deepEqual(clipped, []);
      // Each word of a name (the text between breaks) sits on one line.
      const broken = await page.locator("main label").evaluateAll((labels) =>
        labels.flatMap((label) =>
          [...label.childNodes]
            .filter((node) => node.nodeType === Node.TEXT_NODE && node.data.trim() !== "")
            .filter((node) => {
              const range = document.createRange();
              range.selectNodeContents(node);
              return new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size > 1;
            })
            .map((node) => node.data),
        ),
      );
      assert.deepEqual(broken, []);
    }));

  it("wraps the autoexec preview's long lines inside its box", () =>
    withPage("/constructor", async (page) => {
      await page.getByRole("tab", { name: "Прицел" }).waitFor();
      await page.getByRole("button", { name: "Применить всё" }).click();
      const list = page.getByRole("dialog").getByRole("list", { name: "autoexec.cfg" });
      await list.getByText(/^\/\/ skipped/).first().waitFor();
      const { scrollWidth, clientWidth } = await list.evaluate((el) => ({ scrollWidth: el.scrollWidth, clientWidth: el.clientWidth }));
      assert.ok(scrollWidth <= clientWidth, `lines run ${scrollWidth - clientWidth} px past the box`);
    }));
});
