import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { openKeptPage } from "./support/browser.mjs";
import { servedBuild } from "./support/browser-suite.mjs";
import { gameAnswers, gameCommands, hardwareAnswers } from "./support/fake-host.mjs";
import { untranslatedTexts } from "./support/untranslated.mjs";

describe("constructor video and game tabs and the advice strip in browser mode", () => {
  const suite = servedBuild();

  async function withConstructor(body, options = {}) {
    const { page, errors, release } = await openKeptPage(suite.browser, { host: { ...gameAnswers, ...hardwareAnswers }, ...options });
    try {
      await page.goto(suite.server.url + "/constructor");
      await page.getByRole("tab").first().waitFor();
      // The start-up load of the sample configuration has replaced the stores.
      await page.waitForFunction(() => localStorage.getItem("crosshair-storage")?.includes('"size":2.5'));
      await body(page);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await release();
    }
  }

  const stored = async (page, section) =>
    (await page.evaluate(() => JSON.parse(localStorage.getItem("game-settings-storage-v3")).state))[section];
  const toast = (page, text) => page.locator("[data-sonner-toast]").filter({ hasText: text }).first().waitFor();
  const strip = (page) => page.getByTestId("setup-advice");
  const card = (page, id) => strip(page).locator(`[data-advice="${id}"]`);
  const summary = (page, label) => page.locator("dt", { hasText: label }).locator("xpath=following-sibling::dd[1]");

  /** Hardware data exists once the hardware screen has analysed; the constructor opens on its first tab again. */
  async function analyseHardware(page, hardware, constructor) {
    await page.locator('a[href="/hardware"]').click();
    await page.getByRole("heading", { name: hardware, exact: true }).waitFor();
    await page.locator('a[href="/constructor"]').click();
    await page.getByRole("tab", { name: constructor }).waitFor();
  }

  it("edits the video settings, follows advice and writes the video file", () =>
    withConstructor(async (page) => {
      await page.getByRole("tab", { name: "Видео" }).click();
      const ultrawide = page.getByRole("button", { name: "3440×1440 (21:9)" });
      await ultrawide.click();
      assert.equal(await ultrawide.getAttribute("aria-pressed"), "true");
      assert.deepEqual(
        [(await stored(page, "video")).resWidth, (await stored(page, "video")).aspectRatioMode],
        [3440, 2],
      );
      await page.getByRole("spinbutton", { name: "Ширина" }).fill("2000");
      assert.equal(await page.locator('button[aria-pressed="true"]', { hasText: /\(\d+:\d+\)/ }).count(), 0);
      await page.getByRole("group", { name: "Частота обновления" }).getByRole("button", { name: "240" }).click();
      assert.equal(await summary(page, "Разрешение").textContent(), "2000×1440 @ 240Hz");

      await page.getByRole("button", { name: "Безрамочный" }).click();
      assert.equal(await summary(page, "Режим").textContent(), "Безрамочный");
      await page.getByRole("group", { name: "Тени" }).getByRole("button", { name: "Высоко", exact: true }).click();
      assert.equal(await summary(page, "Тени").textContent(), "Высоко");
      assert.equal((await stored(page, "video")).shadowQuality, 3);

      await page.getByRole("button", { name: /^Quality/ }).click();
      assert.deepEqual([(await stored(page, "video")).msaaSamples, (await stored(page, "video")).cmaaEnable], [4, false]);
      assert.equal(await summary(page, "MSAA").textContent(), "4x");
      await page.getByRole("button", { name: /^Balanced/ }).click();
      assert.deepEqual([(await stored(page, "video")).msaaSamples, (await stored(page, "video")).cmaaEnable], [0, true]);

      // V-Sync on raises a warning card; its fix turns it off and the card goes.
      await page.getByRole("switch", { name: "V-Sync" }).click();
      await card(page, "vsync-off").getByText("V-Sync добавляет задержку").waitFor();
      await card(page, "vsync-off").getByRole("button", { name: "Выключить V-Sync" }).click();
      await toast(page, "Выключить V-Sync");
      await card(page, "vsync-off").waitFor({ state: "detached" });
      assert.equal((await stored(page, "video")).vsync, 0);
      assert.equal(await summary(page, "V-Sync").textContent(), "Выкл");

      await page.getByText("Зайдите на страницу «Железо» для анализа — рекомендации по железу станут доступны").waitFor();
      assert.equal(await page.getByRole("button", { name: "Рекомендации по железу" }).count(), 0);

      await page.getByRole("button", { name: "Записать в cs2_video.txt" }).click();
      await toast(page, "Видео настройки записаны → mock/cs2_video.txt");

      await page.getByRole("button", { name: "Сбросить" }).last().click();
      const video = await stored(page, "video");
      assert.deepEqual([video.resWidth, video.refreshRate, video.displayMode, video.cmaaEnable], [1920, 144, 1, false]);
    }));

  it("refuses to write a value the video file cannot take, naming the field and its range", async () => {
    const calls = [];
    const { page, errors, release } = await openKeptPage(suite.browser, {
      host: async (command, args) => {
        if (command === "write_video_config") calls.push(args.config);
        return command === "write_video_config" ? `${args.userdataCfgPath}/cs2_video.txt` : gameCommands(command);
      },
    });
    try {
      await page.goto(suite.server.url + "/constructor");
      await page.waitForFunction(() => localStorage.getItem("crosshair-storage") !== null);
      await page.getByRole("tab", { name: "Видео" }).click();
      const width = page.getByRole("spinbutton", { name: "Ширина" });
      const height = page.getByRole("spinbutton", { name: "Высота" });
      await width.fill("-5");
      await height.fill("99999999999");
      assert.equal(await summary(page, "Разрешение").textContent(), "-5×99999999999 @ 144Hz");

      const write = page.getByRole("button", { name: "Записать в cs2_video.txt" });
      await write.click();
      await toast(page, "Не записано: «Ширина» должно быть целым числом от 0 до 4294967295, сейчас -5");
      await width.fill("2560");
      await write.click();
      await toast(page, "Не записано: «Высота» должно быть целым числом от 0 до 4294967295, сейчас 99999999999");
      assert.deepEqual(calls, []);

      await height.fill("1440");
      await write.click();
      await toast(page, "Видео настройки записаны → /steam/userdata/42/730/local/cfg/cs2_video.txt");
      assert.deepEqual([calls.length, calls[0].resolution_width, calls[0].resolution_height], [1, 2560, 1440]);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await release();
    }
  });

  it("applies a hardware recommendation once the hardware screen has analysed", () =>
    withConstructor(async (page) => {
      await analyseHardware(page, "Железо", "Прицел");
      await page.getByRole("tab", { name: "Видео" }).click();
      await page.getByRole("button", { name: "Рекомендации по железу" }).click();
      const box = page.getByTestId("video-recommendation");
      await box.getByText("High (mock)").waitFor();
      await box.getByRole("button", { name: "✕" }).click();
      await page.getByRole("button", { name: "Рекомендации по железу" }).click();
      await box.getByRole("button", { name: "Применить" }).click();
      await toast(page, "Применён пресет High (mock)");
      await box.waitFor({ state: "detached" });
      await page.getByRole("button", { name: "Рекомендации по железу" }).waitFor();
    }));

  it("edits the game settings with the listing following, and opens other tabs from the strip", () =>
    withConstructor(async (page) => {
      await page.getByRole("tab", { name: "Игра" }).click();
      const listing = () => page.getByLabel("Генерируемый конфиг", { exact: true }).innerText();
      await page.getByRole("button", { name: "∞" }).click();
      assert.match(await listing(), /^fps_max "0"$/m);
      const menu = page.getByRole("spinbutton", { name: "fps_max_menu" });
      await menu.fill("75.6");
      await menu.press("Enter");
      assert.match(await listing(), /^fps_max_menu "76"$/m);
      await card(page, "fps-menu").getByRole("button", { name: "Поставить 60" }).click();
      assert.match(await listing(), /^fps_max_menu "60"$/m);

      await page.getByRole("button", { name: "256K" }).click();
      await page.getByRole("button", { name: "interp_ratio 2" }).click();
      await page.getByRole("group", { name: "cl_teamid_overhead_mode" }).getByRole("button", { name: "Выкл" }).click();
      await page.getByRole("button", { name: "visibility 0" }).click();
      const text = await listing();
      for (const line of [
        '// skipped workshop_unsafe: rate "262144"',
        '// skipped legacy: cl_interp_ratio "2"',
        '// skipped workshop_unsafe: cl_teamid_overhead_mode "0"',
        '// skipped workshop_unsafe: r_player_visibility_mode "0"',
      ]) {
        assert.ok(text.split("\n").includes(line), line);
      }
      await card(page, "team-info").waitFor();

      // A warning of the game tab shows on the sound tab too and leads back to its tab.
      await page.getByRole("switch", { name: "cl_autowepswitch" }).click();
      await page.getByRole("tab", { name: "Звук" }).click();
      await card(page, "autowepswitch").getByRole("button", { name: "Открыть вкладку" }).click();
      assert.equal(await page.getByRole("tab", { name: "Игра" }).getAttribute("aria-selected"), "true");
      await card(page, "autowepswitch").getByRole("button", { name: "Выключить", exact: true }).click();
      await card(page, "autowepswitch").waitFor({ state: "detached" });

      await page.getByRole("button", { name: "Сбросить" }).last().click();
      const game = await stored(page, "game");
      assert.deepEqual([game.fpsMax, game.rate, game.interpRatio, game.autoWeaponSwitch], [400, 786432, 1, false]);
    }));

  it("reads fully in English: both tabs, the recommendation card and the strip on every tab", () =>
    withConstructor(
      async (page) => {
        const settled = async (selector) => {
          let left = await untranslatedTexts(page, selector);
          for (let tries = 0; left.length > 0 && tries < 50; tries++) {
            await page.waitForTimeout(50);
            left = await untranslatedTexts(page, selector);
          }
          return left;
        };
        await analyseHardware(page, "Hardware", "Crosshair");
        for (const tab of ["Crosshair", "HUD", "Mouse", "Sound"]) {
          await page.getByRole("tab", { name: tab }).click();
          assert.deepEqual(await settled('[data-testid="setup-advice"]'), [], tab);
          if (tab === "Mouse") await strip(page).getByText("Current sensitivity: 1600 eDPI").waitFor();
        }
        await page.getByRole("tab", { name: "Video" }).click();
        await page.getByRole("switch", { name: "V-Sync" }).click();
        await page.getByRole("button", { name: "Hardware recommendations" }).click();
        await page.getByTestId("video-recommendation").waitFor();
        assert.deepEqual(await settled('[data-testid="tab-editor"]'), []);
        assert.deepEqual(await settled('[data-testid="setup-advice"]'), []);
        await page.getByRole("tab", { name: "Game" }).click();
        await page.getByRole("switch", { name: "cl_autowepswitch" }).click();
        assert.deepEqual(await settled('[data-testid="tab-editor"]'), []);
        assert.deepEqual(await settled('[data-testid="setup-advice"]'), []);
        await page.getByText("Generated config").waitFor();
      },
      { locale: "en-US" },
    ));
});
