import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { serveFolder } from "./support/static-server.mjs";
import { launchBrowser, openKeptPage } from "./support/browser.mjs";
import { gameAnswers, hardwareAnswers } from "./support/fake-host.mjs";

const dist = process.env.VARNHOLT_UI_DIST ?? new URL("../dist", import.meta.url).pathname;

describe("constructor in browser mode", () => {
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

  async function withConstructor(body, options = {}) {
    const { page, errors, release } = await openKeptPage(browser, { host: { ...gameAnswers, ...hardwareAnswers }, ...options });
    try {
      await page.goto(server.url + "/constructor");
      await page.getByRole("tab", { name: "Прицел" }).waitFor();
      // The start-up load of the sample configuration has replaced the stores.
      await page.waitForFunction(() => localStorage.getItem("crosshair-storage")?.includes('"size":2.5'));
      await body(page);
      assert.deepEqual(errors.map(String), []);
    } finally {
      await release();
    }
  }

  // In a window narrower than 1536 px the preview panel starts folded.
  const openPreviewPanel = (page) => page.getByRole("button", { name: "Открыть панель превью" }).click();

  const stored = (page, key) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)).state, key);
  const toast = (page, text) => page.locator("[data-sonner-toast]").filter({ hasText: text }).first().waitFor();

  async function commit(page, label, text) {
    const box = page.getByRole("spinbutton", { name: label });
    await box.fill(text);
    await box.press("Enter");
    return box;
  }

  it("previews the default autoexec, counts its lines and writes it", () =>
    withConstructor(async (page) => {
      await page.getByRole("button", { name: "Применить всё" }).click();
      const dialog = page.getByRole("dialog");
      await dialog.getByText("81 строк").waitFor();
      for (const [label, value] of [["MVP active", "36"], ["Beta active", "0"], ["Skipped", "20"]]) {
        assert.equal(await dialog.locator(`[data-counter="${label}"] .font-mono`).textContent(), value);
      }
      await dialog.getByText("Пропущено для MVP").waitFor();
      assert.equal(await dialog.getByText("Beta-команды в preview").count(), 0);
      const listed = await dialog.getByRole("list", { name: "autoexec.cfg" }).innerText();
      assert.match(listed, /cl_crosshairsize "2\.5"/);
      assert.doesNotMatch(listed, /cl_crosshaircolor_r/);

      await dialog.getByRole("button", { name: "Записать в CS2" }).click();
      await toast(page, "Конфиг записан → mock/autoexec.cfg");
      await dialog.waitFor({ state: "detached" });

      // Colour 5 adds the three custom colour lines; clicking outside closes like Cancel.
      await page.getByRole("button", { name: "Orange (custom RGB)" }).click();
      await page.getByRole("button", { name: "Применить всё" }).click();
      await dialog.getByText("84 строк").waitFor();
      assert.match(await dialog.innerText(), /cl_crosshaircolor_r "255"/);
      await page.mouse.click(5, 400);
      await dialog.waitFor({ state: "detached" });
    }));

  it("edits the crosshair with the number boxes, shapes and swatches, with hints and share code following", () =>
    withConstructor(async (page) => {
      await openPreviewPanel(page);
      const shareCode = page.getByTestId("share-code");
      const before = await shareCode.textContent();
      assert.equal(await (await commit(page, "Размер", "1,25")).inputValue(), "1.5");
      assert.equal((await stored(page, "crosshair-storage")).params.size, 1.5);
      assert.equal(await (await commit(page, "Размер", "abc")).inputValue(), "1.5");
      assert.equal(await (await commit(page, "Размер", "20")).inputValue(), "10");
      assert.notEqual(await shareCode.textContent(), before);
      await page.getByText("Размер 10 очень большой — может закрывать цели на дальней дистанции.").waitFor();

      const config = page.getByLabel("Текущий конфиг");
      assert.match(await config.innerText(), /^cl_crosshairsize 10$/m);

      // The sample configuration has the outline on: style 1 warns, style 4 does not.
      const hint = page.getByText("Обводка не видна на Dynamic-стилях (0/1). Используйте стиль 4–5.");
      await page.getByRole("button", { name: /^Default/ }).click();
      await hint.waitFor();
      await page.getByRole("button", { name: /^Static/ }).click();
      await hint.waitFor({ state: "detached" });

      await page.getByRole("button", { name: "Advanced" }).click();
      await page.getByRole("button", { name: "3: Dynamic" }).click();
      assert.equal((await stored(page, "crosshair-storage")).params.style, 3);
      await commit(page, "Прозрачность", "127.6");
      assert.equal((await stored(page, "crosshair-storage")).params.alpha, 128);

      await page.getByRole("button", { name: "Cyan", exact: true }).click();
      assert.equal((await stored(page, "crosshair-storage")).params.color, 4);
      assert.equal(await page.getByRole("button", { name: "Cyan", exact: true }).getAttribute("aria-pressed"), "true");

      await page.getByRole("button", { name: "Сбросить" }).last().click();
      assert.equal((await stored(page, "crosshair-storage")).params.size, 2);
    }));

  it("imports share codes with or without prefix and dashes, and refuses bad ones", () =>
    withConstructor(async (page) => {
      await openPreviewPanel(page);
      const box = page.getByRole("textbox", { name: "Импорт кода" });
      const importButton = page.getByRole("button", { name: "Импортировать" });
      assert.equal(await importButton.isDisabled(), true);
      const defaultCode = "CSGO-vG4CS-nmhYj-zbAAA-AAAAA-AAAAA-AAAAA-AAAAA";
      for (const code of [defaultCode, `  ${defaultCode.slice(5).replaceAll("-", "")} `]) {
        await page.getByRole("button", { name: "Compact Green" }).click();
        await box.fill(code);
        await importButton.click();
        await toast(page, "Прицел импортирован!");
        assert.equal(await box.inputValue(), "");
        assert.equal(await page.getByTestId("share-code").textContent(), defaultCode);
      }
      await box.fill(defaultCode.slice(0, -1));
      await importButton.click();
      await page.getByText("Неверный формат кода").waitFor();
      await box.fill("x");
      await page.getByText("Неверный формат кода").waitFor({ state: "detached" });
    }));

  it("applies presets and keeps favourites", () =>
    withConstructor(async (page) => {
      await page.getByText("Сохрани текущий прицел, чтобы быстро возвращаться к нему позже.").waitFor();
      await page.getByRole("button", { name: /^Thin Cyan/ }).click();
      await toast(page, "Применен профиль Thin Cyan");
      await page.getByRole("textbox", { name: "Название" }).fill("  Мой  ");
      await page.getByRole("textbox", { name: "Название" }).press("Enter");
      await toast(page, "Прицел сохранен в любимые");
      await page.getByRole("button", { name: /^Мой size 2 · gap -2 · color 4/ }).waitFor();
      await page.getByRole("button", { name: "Добавить" }).click();
      await page.getByRole("button", { name: /^Прицел 2/ }).waitFor();
      assert.deepEqual((await stored(page, "crosshair-storage")).favoriteProfiles.map((f) => f.name), ["Прицел 2", "Мой"]);

      await page.getByRole("button", { name: "Удалить профиль" }).first().click();
      await page.getByRole("button", { name: /^Прицел 2/ }).waitFor({ state: "detached" });
    }));

  it("switches aspect modes and resolutions, and folds both side panels around the stage", () =>
    withConstructor(async (page) => {
      await openPreviewPanel(page);
      await page.getByRole("button", { name: /^4:3 Stretched/ }).click();
      await page.getByText("Viewport: 1024×768 · 4:3 Stretched").waitFor();
      await page.getByRole("button", { name: "1280×960" }).click();
      await page.getByText("Viewport: 1280×960 · 4:3 Stretched").waitFor();
      assert.equal(await page.getByRole("button", { name: "1920×1080" }).count(), 0);

      await page.getByRole("button", { name: "Dust 2" }).click();
      assert.equal((await stored(page, "crosshair-storage")).background, 1);
      assert.equal(await page.locator('[data-layer="scene"]').getAttribute("src"), "/maps/Dust_II.jpg");

      await page.getByRole("button", { name: "Свернуть настройки" }).click();
      await page.getByRole("button", { name: "Свернуть панель превью" }).click();
      for (const side of ["left", "right"]) {
        assert.equal((await page.locator(`[data-panel="${side}"]`).boundingBox()).width, 48);
      }
      await page.getByRole("button", { name: "Открыть настройки прицела" }).click();
      await page.getByRole("heading", { name: "Прицел", exact: true }).waitFor();
    }));

  it("edits the HUD with the stage text following", () =>
    withConstructor(async (page) => {
      await page.getByRole("tab", { name: "HUD" }).click();
      const text = page.getByLabel("HUD config");
      assert.match(await text.innerText(), /hud_scaling "0\.85"/);
      await commit(page, "hud_scaling", "0.87");
      assert.match(await text.innerText(), /hud_scaling "0\.85"/);
      await commit(page, "hud_scaling", "0.93");
      assert.match(await text.innerText(), /hud_scaling "0\.95"/);
      await page.getByRole("button", { name: "8: Green" }).click();
      await page.getByText("Цвет HUD — cl_hud_color 8").waitFor();
      await page.getByRole("switch", { name: "Стиль здоровья/патронов" }).click();
      await page.getByText("Компактный").waitFor();
      assert.match(await text.innerText(), /skipped removed: cl_hud_healthammo_style "1"/);
      const hud = (await stored(page, "game-settings-storage-v3")).hud;
      assert.deepEqual([hud.scale, hud.color, hud.healthAmmoStyle], [0.95, 8, 1]);
    }));

  it("shows the mouse feel and converts sensitivity between DPIs", () =>
    withConstructor(async (page) => {
      await page.getByRole("tab", { name: "Мышь" }).click();
      const badge = page.getByTestId("feel-badge");
      assert.equal(await badge.innerText(), "Высокая\n1600 eDPI");
      await page.getByRole("button", { name: "400", exact: true }).first().click();
      assert.equal(await badge.innerText(), "Средняя\n800 eDPI");
      await page.getByText("52.0 см").first().waitFor();
      assert.equal((await stored(page, "game-settings-storage-v3")).mouse.myDpi, 400);

      await page.getByRole("spinbutton", { name: "Текущий DPI" }).fill("800");
      await page.getByRole("spinbutton", { name: "Новый DPI" }).fill("3200");
      assert.equal(await page.getByTestId("converted-sensitivity").textContent(), "0.5");
      await page.getByRole("button", { name: "Применить 0.5 @ 3200 DPI" }).click();
      const mouse = (await stored(page, "game-settings-storage-v3")).mouse;
      assert.deepEqual([mouse.sensitivity, mouse.myDpi], [0.5, 3200]);

      await page.getByRole("spinbutton", { name: "Текущий DPI" }).fill("100");
      await page.getByRole("spinbutton", { name: "Новый DPI" }).fill("32000");
      await page.getByText("Результат < 0.1 (мин. допустимая)").waitFor();
      assert.equal(await page.getByRole("button", { name: /^Применить 0\.0016/ }).isDisabled(), true);

      await page.getByRole("spinbutton", { name: "Ширина, см" }).fill("300");
      assert.equal((await stored(page, "game-settings-storage-v3")).mouse.mousepadWidthCm, 200);
      await page.getByText("Ширина 200 см x высота 40 см").waitFor();
      assert.match(await page.getByLabel("Мышь", { exact: true }).innerText(), /skipped workshop_unsafe: sensitivity "0\.5"/);
    }));

  it("number boxes keep what is typed and read an emptied box only when it is left", () =>
    withConstructor(async (page) => {
      await page.getByRole("tab", { name: "Мышь" }).click();
      const mouse = async () => (await stored(page, "game-settings-storage-v3")).mouse;
      const dpi = page.getByRole("spinbutton", { name: "DPI мыши" });
      await dpi.click();
      await dpi.press("Control+a");
      await dpi.press("Backspace");
      assert.equal(await dpi.inputValue(), "");
      await dpi.pressSequentially("800");
      assert.equal(await dpi.inputValue(), "800");
      assert.equal((await mouse()).myDpi, 800);
      // The converter's box follows the store in a render of its own, which a loaded machine may
      // not have drawn yet.
      const current = await page.getByRole("spinbutton", { name: "Текущий DPI" }).elementHandle();
      await page.waitForFunction((box) => box.value === "800", current);

      await dpi.press("Control+a");
      await dpi.press("Backspace");
      assert.equal((await mouse()).myDpi, 800);
      await dpi.blur();
      assert.deepEqual([await dpi.inputValue(), (await mouse()).myDpi], ["1", 1]);

      // A clamped box shows the value it wrote once it is left.
      const width = page.getByRole("spinbutton", { name: "Ширина, см" });
      await width.fill("5");
      await width.press("Enter");
      assert.deepEqual([await width.inputValue(), (await mouse()).mousepadWidthCm], ["10", 10]);
    }));

  it("sets the sound volumes and resets them", () =>
    withConstructor(async (page) => {
      await page.getByRole("tab", { name: "Звук" }).click();
      await commit(page, "snd_mvp_volume", "0,333");
      await commit(page, "snd_mixahead", "0.0123");
      const listing = await page.getByLabel("Звук", { exact: true }).innerText();
      assert.match(listing, /snd_mvp_volume "0\.33"/);
      assert.match(listing, /skipped workshop_unsafe: snd_mixahead "0\.01"/);
      await page.getByRole("switch", { name: "snd_mute_losefocus" }).click();
      assert.equal((await stored(page, "game-settings-storage-v3")).sound.muteLoseFocus, false);
      await page.getByRole("button", { name: "Сбросить" }).last().click();
      const sound = (await stored(page, "game-settings-storage-v3")).sound;
      assert.deepEqual([sound.mvpVolume, sound.mixAhead, sound.muteLoseFocus], [0, 0.05, true]);
    }));

  it("exports a profile and imports it back; a broken profile changes nothing", () =>
    withConstructor(async (page) => {
      await commit(page, "Размер", "3.5");
      const [download] = await Promise.all([
        page.waitForEvent("download"),
        page.getByRole("button", { name: "Сохранить профиль в файл (.cs2profile.json)" }).click(),
      ]);
      assert.match(download.suggestedFilename(), /^quenmar_\d{4}-\d\d-\d\d\.cs2profile\.json$/);
      const text = await readFile(await download.path(), "utf8");
      const profile = JSON.parse(text);
      assert.equal(profile.crosshair.size, 3.5);
      // The desktop host saves the download and says where it went.
      const saved = { name: download.suggestedFilename(), path: `/home/player/Downloads/${download.suggestedFilename()}` };
      await page.evaluate((detail) => window.dispatchEvent(new CustomEvent("varnholt-download", { detail })), saved);
      await toast(page, "Профиль экспортирован");

      await commit(page, "Размер", "7");
      const importFile = async (name, content) => {
        const [chooser] = await Promise.all([
          page.waitForEvent("filechooser"),
          page.getByRole("button", { name: "Профиль", exact: true }).click(),
        ]);
        await chooser.setFiles({ name, mimeType: "application/json", buffer: Buffer.from(content) });
      };
      await importFile("broken.json", JSON.stringify({ ...profile, binds: null }));
      await toast(page, 'Профиль повреждён: отсутствует поле "binds"');
      assert.equal((await stored(page, "crosshair-storage")).params.size, 7);

      await importFile("mine.json", text);
      await toast(page, `Профиль «${profile.name}» загружен`);
      assert.equal((await stored(page, "crosshair-storage")).params.size, 3.5);
      assert.equal(await page.getByRole("spinbutton", { name: "Размер" }).inputValue(), "3.5");
    }));

  it("loads from the game and resets unwritten edits to it", () =>
    withConstructor(async (page) => {
      await commit(page, "Размер", "6");
      await page.getByRole("button", { name: "Загрузить из CS2" }).click();
      await toast(page, "Загружено из CS2 · 0 параметров · 4 биндов");
      assert.equal((await stored(page, "crosshair-storage")).params.size, 2.5);
      await commit(page, "Размер", "6");
      await page.getByRole("button", { name: "Сбросить", exact: true }).first().click();
      await toast(page, "Несохраненные изменения сброшены до текущего конфига CS2");
      assert.equal((await stored(page, "crosshair-storage")).params.size, 2.5);
    }));
});
