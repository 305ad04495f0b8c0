import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { buildPreviewGallery } from "./preview-gallery/build-gallery.mjs";
import { pixelsAt } from "./preview-gallery/pixels.mjs";
import { serveFolder } from "./support/static-server.mjs";
import { launchBrowser } from "./support/browser.mjs";

// A big red crosshair without outline or transparency: easy to find in a screenshot.
const RED_CROSSHAIR = {
  style: 4, dot: false, gap: 2, size: 10, alpha: 255, thickness: 2, color: 0, colorR: 255, colorG: 140, colorB: 0,
  outline: false, outlineThickness: 1, tStyle: false, useAlpha: false, fixedCrosshairGap: 3,
};
const near = (actual, expected, tolerance = 0.75) =>
  assert.ok(Math.abs(actual - expected) <= tolerance, `${actual} is not within ${tolerance} of ${expected}`);
const isRed = ([r, g, b]) => r > 200 && g < 90 && b < 90;

describe("previews in Chromium", () => {
  let built;
  let server;
  let browser;
  before(async () => {
    built = await buildPreviewGallery();
    server = await serveFolder(built.dir);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    await built?.remove();
  });

  /** Opens the gallery with the given stored crosshair and game settings and waits for its pictures. */
  async function gallery(items, { crosshair = {}, gameSettings } = {}) {
    const context = await browser.newContext({ viewport: { width: 2100, height: 1300 } });
    const stored = { "crosshair-storage": { state: { params: RED_CROSSHAIR, ...crosshair }, version: 0 } };
    if (gameSettings) stored["game-settings-storage-v3"] = { state: gameSettings, version: 0 };
    await context.addInitScript((entries) => {
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, JSON.stringify(value));
    }, stored);
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(`${server.url}/index.html?items=${encodeURIComponent(JSON.stringify(items))}`);
    await page.locator("[data-item]").first().waitFor();
    await page.waitForFunction(() => [...document.images].every((image) => image.complete && image.naturalWidth > 0));
    return { page, errors, close: () => context.close() };
  }

  const rect = (locator) => locator.evaluate((el) => el.getBoundingClientRect().toJSON());

  it("scales the stage into its frame and lays out the game frame of each aspect mode", async () => {
    const cases = [
      // mode, container, stage size on screen, game frame offset and size in the stage
      ["native", [1000, 600], [960, 540], [0, 0, 960, 540]],
      ["native-43", [1000, 700], [768, 576], [0, 0, 768, 576]],
      ["black-bars", [1000, 600], [960, 540], [120, 0, 720, 540]],
      ["stretched", [1000, 600], [960, 540], [0, 0, 960, 540]],
      ["native", [500, 300], [468, 263.25], [0, 0, 468, 263.25]],
      ["native", [2000, 1200], [960, 540], [0, 0, 960, 540]],
    ];
    const items = cases.map(([mode, [width, height]]) => ({ kind: "stage", mode, box: { width, height } }));
    const { page, errors, close } = await gallery(items);
    for (const [i, [mode, container, stageSize, frame]] of cases.entries()) {
      const item = page.locator(`[data-item="${i}"]`);
      const stage = await rect(item.locator("[data-stage]"));
      const game = await rect(item.locator("[data-game-frame]"));
      const box = await rect(item);
      const label = `${mode} in ${container.join("x")}`;
      near(stage.width, stageSize[0]);
      near(stage.height, stageSize[1]);
      near(stage.x - box.x, (container[0] - stageSize[0]) / 2, 1);
      near(stage.y - box.y, (container[1] - stageSize[1]) / 2, 1);
      const scale = stageSize[0] / (mode === "native-43" ? 768 : 960);
      near(game.x - stage.x, frame[0] * scale, 0.75);
      near(game.width, frame[2], 0.75);
      near(game.height, frame[3], 0.75);
      assert.ok(label);
    }
    assert.deepEqual(errors, []);
    await close();
  });

  it("draws the stored crosshair at the stage's scale, widened by 4/3 when stretched, over the photograph", async () => {
    const items = ["native", "stretched", "black-bars"].map((mode) => ({ kind: "stage", mode, box: { width: 1000, height: 600 }, props: { showHud: false } }));
    const { page, errors, close } = await gallery(items, { crosshair: { background: 1 } });
    for (const [i, pxPerUnitX] of [1.2, 1.6, 1.2].entries()) {
      const item = page.locator(`[data-item="${i}"]`);
      const game = await rect(item.locator("[data-game-frame]"));
      assert.match(await item.locator('[data-layer="scene"]').getAttribute("src"), /\/maps\/Dust_II\.jpg$/);
      const lines = await item.locator('[data-layer="crosshair"] line').evaluateAll((els) => els.map((el) => el.getBoundingClientRect().toJSON()));
      assert.equal(lines.length, 4);
      const [top, , left] = lines;
      // size 10 and gap 2 at 1.875 units per crosshair step, 450 units over 540 pixels in height
      near(top.height, 10 * 1.875 * 1.2, 0.1);
      near(left.width, 10 * 1.875 * pxPerUnitX, 0.1);
      near(game.x + game.width / 2 - left.right, 2 * 1.875 * pxPerUnitX, 0.1);

      const cx = game.x + game.width / 2;
      const cy = game.y + game.height / 2;
      const armMiddle = (2 + 5) * 1.875;
      const [centre, rightArm, bottomArm, sky] = await pixelsAt(page, [
        [cx, cy],
        [cx + armMiddle * pxPerUnitX, cy],
        [cx, cy + armMiddle * 1.2],
        [game.x + game.width / 2, game.y + 60],
      ]);
      assert.ok(!isRed(centre), `centre ${centre}`);
      assert.ok(isRed(rightArm), `right arm ${rightArm}`);
      assert.ok(isRed(bottomArm), `bottom arm ${bottomArm}`);
      assert.ok(sky.some((channel) => channel > 40), `photograph ${sky}`);
    }
    const barsItem = await rect(page.locator('[data-item="2"] [data-stage]'));
    const [bar] = await pixelsAt(page, [[barsItem.x + 60, barsItem.y + 270]]);
    assert.deepEqual(bar, [0, 0, 0]);
    assert.deepEqual(errors, []);
    await close();
  });

  it("places the weapon from the stored viewmodel, mirrored for the left hand and stretched in 4:3 stretched", async () => {
    const weapon = { viewmodelImg: "/weapons/ak_game.png", showHud: false };
    const items = [
      { kind: "stage", mode: "native", box: { width: 1000, height: 600 }, props: weapon },
      { kind: "stage", mode: "stretched", box: { width: 1000, height: 600 }, props: weapon },
    ];
    for (const rightHand of [true, false]) {
      const viewmodel = { fov: 68, offsetX: 2.5, offsetY: 0, offsetZ: -1.5, rightHand };
      const { page, errors, close } = await gallery(items, { gameSettings: { viewmodel } });
      for (const [i, widthFactor] of [1, 1.08 * (4 / 3)].entries()) {
        const item = page.locator(`[data-item="${i}"]`);
        const game = await rect(item.locator("[data-game-frame]"));
        const picture = await rect(item.locator('[data-layer="viewmodel"]'));
        near(picture.width, 0.66 * 960 * widthFactor, 1);
        near(picture.height, (0.66 * 960 * (i === 0 ? 1 : 1.08) * 455) / 740, 1);
        near(picture.bottom - game.bottom, 0.135 * 540, 1);
        if (rightHand) near(picture.right - game.right, 0.085 * 960, 1);
        else near(game.x - picture.x, 0.085 * 960, 1);
      }
      assert.deepEqual(errors, []);
      await close();
    }
  });

  it("lets the scene show through the weapon picture around the rifle", async () => {
    const box = { width: 1000, height: 600 };
    const items = [
      { kind: "stage", mode: "native", box, props: { viewmodelImg: "/weapons/ak_game.png", showHud: false } },
      { kind: "stage", mode: "native", box, props: { showHud: false } },
    ];
    const { page, errors, close } = await gallery(items);
    const picture = await rect(page.locator('[data-item="0"] [data-layer="viewmodel"]'));
    const withWeapon = await rect(page.locator('[data-item="0"] [data-game-frame]'));
    const without = await rect(page.locator('[data-item="1"] [data-game-frame]'));
    // Points of the picture's box away from the rifle: its upper left part.
    const points = [[0.05, 0.05], [0.3, 0.1], [0.1, 0.3]].map(([fx, fy]) => [picture.x + fx * picture.width, picture.y + fy * picture.height]);
    const shifted = points.map(([x, y]) => [x - withWeapon.x + without.x, y - withWeapon.y + without.y]);
    const [over, bare] = [await pixelsAt(page, points), await pixelsAt(page, shifted)];
    over.forEach((pixel, i) => pixel.forEach((channel, c) => near(channel, bare[i][c], 6)));
    assert.deepEqual(errors, []);
    await close();
  });

  it("keeps the HUD's health and ammunition numbers apart from their neighbours at every HUD scale", async () => {
    const items = [
      { kind: "stage", mode: "native", box: { width: 1000, height: 600 }, props: { hudVariant: "cs2" } },
      { kind: "crosshair", props: { size: 500, scene: "mirage", showHud: true } },
    ];
    // Left to right, each part must end before the next one starts.
    const rows = [
      ['[data-hud="cs2"]', ["health", "badge", "ammo"]],
      ['[data-layer="hud"]', ["health-value", "armor-value"]],
      ['[data-layer="hud"]', ["ammo-value", "reserve-value"]],
    ];
    for (const scale of [0.5, 1, 1.3]) {
      const { page, errors, close } = await gallery(items, { gameSettings: { hud: { scale, healthAmmoStyle: 0 } } });
      for (const [look, parts] of rows) {
        const boxes = await Promise.all(parts.map((part) => rect(page.locator(`${look} [data-hud="${part}"]`))));
        for (let i = 1; i < boxes.length; i++)
          assert.ok(boxes[i - 1].right <= boxes[i].left, `scale ${scale}: ${parts[i]} overlaps ${parts[i - 1]}`);
      }
      assert.deepEqual(errors, []);
      await close();
    }
  });

  it("shows the stored HUD: scale, compact health and ammunition, hidden loadout; the cs2 look as the alternative", async () => {
    const hud = { scale: 0.95, healthAmmoStyle: 1, showLoadout: false, color: 5 };
    const items = [
      { kind: "stage", mode: "native", box: { width: 1000, height: 600 } },
      { kind: "stage", mode: "native", box: { width: 1000, height: 600 }, props: { hudVariant: "cs2" } },
    ];
    const { page, errors, close } = await gallery(items, { gameSettings: { hud } });
    const defaultLook = page.locator('[data-item="0"] [data-hud="default"]');
    assert.match(await defaultLook.locator('[data-hud="health"]').evaluate((el) => el.style.transform), /^scale\(1\.117/);
    assert.equal(await defaultLook.getByText("+ 100").count(), 0);
    assert.equal(await defaultLook.locator('[data-hud="loadout"]').count(), 0);
    assert.equal(await defaultLook.getByText("100", { exact: true }).evaluate((el) => getComputedStyle(el).color), "rgb(255, 84, 79)");
    const cs2Look = page.locator('[data-item="1"] [data-hud="cs2"]');
    await cs2Look.getByText("Player joined").waitFor();
    assert.equal(await cs2Look.locator('[data-hud="loadout"]').count(), 0);
    assert.equal(await page.locator('[data-item="1"] [data-hud="default"]').count(), 0);
    assert.deepEqual(errors, []);
    await close();
  });

  it("draws the crosshair preview at its own size and the painted corridor with unique identifiers", async () => {
    const items = [
      { kind: "crosshair", props: { size: 240, scene: "mirage" } },
      { kind: "crosshair", props: { size: 240, scene: "mirage", showHud: true } },
      { kind: "crosshair", props: {} },
      { kind: "crosshair", props: { fill: true }, box: { width: 400, height: 400 } },
    ];
    const { page, errors, close } = await gallery(items);
    const preview = (i) => page.locator(`[data-item="${i}"] [data-preview="crosshair"]`);
    const first = await rect(preview(0));
    near(first.width, 240, 0.01);
    near(first.height, 240, 0.01);
    const small = await rect(preview(2));
    near(small.width, 120, 0.01);

    // 240 px high: one pixel per unit; arm of size 10 starts 2 units out.
    const [centre, arm, sky] = await pixelsAt(page, [
      [first.x + 120, first.y + 120],
      [first.x + 120 + 2 + 5, first.y + 120],
      [first.x + 120, first.y + 6],
    ]);
    assert.ok(!isRed(centre) && isRed(arm), `${centre} ${arm}`);
    assert.ok(sky[2] > sky[0], `corridor sky ${sky}`);

    const ids = await page.locator("svg [id]").evaluateAll((els) => els.map((el) => el.id));
    assert.equal(new Set(ids).size, ids.length, ids.join(" "));
    await page.locator('[data-item="1"] [data-layer="hud"]').waitFor();

    const filled = await rect(page.locator('[data-item="3"] [data-layer="crosshair"] line').nth(2));
    // 800 x 450 letterboxed into 400 x 400: half a pixel per unit.
    near(filled.width, 10 * 1.875 * 0.5, 0.05);
    assert.deepEqual(errors, []);
    await close();
  });
});
