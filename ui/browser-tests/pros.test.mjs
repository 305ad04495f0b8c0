import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { openKeptPage } from "./support/browser.mjs";
import { servedBuild } from "./support/browser-suite.mjs";
import { gameCommands } from "./support/fake-host.mjs";
import { untranslatedTexts } from "./support/untranslated.mjs";

const BASE = "https://prosettings.example/players/";
const KEYS = ["dpi", "sensitivity", "zoom_sensitivity", "polling_rate", "crosshair_style", "crosshair_size", "crosshair_gap",
  "crosshair_thickness", "crosshair_dot", "crosshair_color", "crosshair_color_r", "crosshair_color_g", "crosshair_color_b",
  "crosshair_alpha", "crosshair_outline", "crosshair_outline_thickness", "crosshair_t_style", "crosshair_use_alpha",
  "crosshair_share_code", "resolution_w", "resolution_h", "aspect_ratio", "display_mode", "scaling_mode", "edpi",
  "windows_sensitivity", "crosshair_recoil", "fixed_crosshair_gap", "viewmodel_fov", "viewmodel_offset_x",
  "viewmodel_offset_y", "viewmodel_offset_z"];

/** A record as the back end answers it, built from a page's cells. */
function record(url, name, raw) {
  return { player_name: name, team: "Quiet Engine", source_url: url, raw_fields: raw,
    ...Object.fromEntries(KEYS.map((key) => [key, null])) };
}

/** A page with the fake host; `commands` answers what the game's default does not. */
async function prosPage(suite, { locale = "ru-RU", commands = () => undefined } = {}) {
  const calls = [];
  const opened = await openKeptPage(suite.browser, {
    locale,
    host: async (command, args) => {
      calls.push({ command, args });
      const answer = await commands(command, args);
      return answer === undefined ? gameCommands(command, args) : answer;
    },
  });
  await opened.page.goto(suite.server.url + "/pros");
  await opened.page.locator("[data-card]").first().waitFor();
  // The start-up load has put the game's (empty) configuration into the stores.
  await opened.page.waitForFunction(() => localStorage.getItem("crosshair-storage") !== null);
  return { ...opened, calls };
}

const toast = (page, text) => page.locator("[data-sonner-toast]").filter({ hasText: text }).first().waitFor();
const storedState = (page, key) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)).state, key);
const cardIds = (page) => page.locator("[data-card]").evaluateAll((tiles) => tiles.map((t) => t.dataset.card));

describe("pro players screen in browser mode with a fake bridge", () => {
  const suite = servedBuild();

  it("lists, counts, searches and sorts the 24 cards, and creates the empty cache", async () => {
    const { page, errors, release } = await prosPage(suite);
    await page.getByRole("heading", { name: "Про-игроки" }).waitFor();
    assert.equal(await page.locator("[data-pros-count]").textContent(), "24 профессиональных конфигов · 0 обновлено с prosettings.example");
    assert.equal(await page.locator("[data-card]").count(), 24);
    const cache = await page.evaluate(() => JSON.parse(localStorage.getItem("ostrelk.prosettings.players.v1")));
    assert.deepEqual(cache.players, {});
    assert.equal((await cardIds(page))[0], "Kestrun"); // the best rating first

    await page.getByRole("button", { name: "Имя", exact: true }).click();
    const byNameDesc = await cardIds(page);
    assert.equal(byNameDesc[0], "Zelko");
    await page.getByRole("button", { name: "Имя", exact: true }).click();
    assert.deepEqual(await cardIds(page), [...byNameDesc].reverse());
    await page.getByRole("button", { name: "eDPI", exact: true }).click();
    assert.equal((await cardIds(page))[0], "Kestrun"); // 400 × 3.09
    assert.equal(await page.locator('[data-sort="edpi"] [data-direction="desc"]').count(), 1);

    await page.getByPlaceholder("Поиск по имени, нику, команде...").fill("NORTHWIND");
    await page.locator("[data-shown-count]").filter({ hasText: "4 игроков" }).waitFor();
    await page.getByRole("button", { name: "IGL", exact: true }).click();
    assert.deepEqual(await cardIds(page), ["Orsk"]);
    await page.getByPlaceholder("Поиск по имени, нику, команде...").fill("нет такого");
    await page.getByText("Ничего не найдено").waitFor();
    assert.deepEqual(errors.map(String), []);
    await release();
  });

  it("refreshes every card one request at a time, with two failures", async () => {
    let inFlight = 0;
    let most = 0;
    const { page, errors, calls, release } = await prosPage(suite, {
      commands: async (command, { url }) => {
        if (command !== "fetch_prosettings_player") return undefined;
        most = Math.max(most, ++inFlight);
        await new Promise((resolve) => setTimeout(resolve, 10));
        inFlight -= 1;
        if (url.endsWith("/velmo/") || url.endsWith("/orsk/")) throw "Network error: connection refused";
        return record(url, "x", { dpi: "800", sensitivity: "1.1", cl_crosshairgap: "0", global_shadow_quality: "High" });
      },
    });
    await page.getByRole("button", { name: "Refresh all" }).click();
    await page.getByText("Обновление завершено").waitFor();
    await toast(page, "Обновлено игроков: 22. Ошибок: 2.");
    assert.equal(await page.locator("[data-progress-counts]").textContent(), "24/24 · ошибок 2");
    assert.equal(most, 1);
    const urls = calls.filter((c) => c.command === "fetch_prosettings_player").map((c) => c.args.url);
    assert.equal(urls.length, 24);
    assert.equal(urls[0], `${BASE}kestrun/`);
    assert.ok(urls.includes(`${BASE}brask/`));
    assert.match(await page.locator("[data-pros-count]").textContent(), /· 22 обновлено с /);

    const kestrun = page.locator('[data-card="Kestrun"]');
    await kestrun.getByText("ProSettings").waitFor();
    assert.match(await kestrun.innerText(), /800 DPI · sens 1\.1 · eDPI 880/);
    assert.doesNotMatch(await page.locator('[data-card="Velmo"]').innerText(), /ProSettings/);
    const players = await page.evaluate(() => JSON.parse(localStorage.getItem("ostrelk.prosettings.players.v1")).players);
    assert.equal(Object.keys(players).length, 22);
    assert.equal(players.Kestrun.team, "Quiet Engine");
    assert.equal(players.Kestrun.video.shadows, "High");

    // Refreshed cards come back on the next visit; the finished progress does not.
    await page.reload();
    await kestrun.getByText("ProSettings").waitFor();
    assert.equal(await page.locator("[data-refresh-progress]").count(), 0);
    assert.deepEqual(errors.map(String), []);
    await release();
  });

  it("carries a card's eDPI into the constructor, writes its autoexec and loads its crosshair", async () => {
    const { page, errors, calls, release } = await prosPage(suite, {
      commands: (command, { cfgPath }) => (command === "write_autoexec" ? `${cfgPath}/autoexec.cfg` : undefined),
    });
    await page.locator('[data-card="Kestrun"]').click();
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("heading", { name: "Kestrun", exact: true }).waitFor();
    const transfer = dialog.locator("[data-edpi-transfer]");
    await transfer.getByRole("button", { name: "1600" }).click();
    assert.equal(await transfer.locator("[data-target-sensitivity]").textContent(), "0.7725");
    await transfer.getByRole("spinbutton").fill("32000");
    await transfer.getByText("Sensitivity < 0.1 — выберите больший DPI").waitFor();
    assert.equal(await transfer.getByRole("button", { name: "Применить мышь в конструктор" }).isDisabled(), true);
    const box = transfer.getByRole("spinbutton");
    await box.press("Control+a");
    await box.press("Backspace");
    await box.pressSequentially("800");
    assert.equal(await box.inputValue(), "800");
    assert.equal(await transfer.locator("[data-target-sensitivity]").textContent(), "1.545");
    await transfer.getByRole("button", { name: "Применить мышь в конструктор" }).click();
    await toast(page, "Настройки мыши Kestrun применены (sens 1.545 @ 800 DPI)");
    const mouse = (await storedState(page, "game-settings-storage-v3")).mouse;
    assert.deepEqual([mouse.sensitivity, mouse.myDpi, mouse.zoomSensitivity], [1.545, 800, 1]);
    await box.press("Control+a");
    await box.press("Backspace");
    await box.blur();
    assert.equal(await box.inputValue(), "1");
    await transfer.getByText("Sensitivity > 10 — выберите меньший DPI").waitFor();
    assert.equal(await dialog.locator('[data-comparison] tr[data-differs="true"]').first().locator("td").first().textContent(), "Разрешение");

    await dialog.getByRole("button", { name: "Применить конфиг Kestrun в CS2" }).click();
    await toast(page, "Конфиг Kestrun записан → /games/cs2/game/csgo/cfg/autoexec.cfg");
    const write = calls.find((c) => c.command === "write_autoexec");
    assert.equal(write.args.cfgPath, "/games/cs2/game/csgo/cfg");
    assert.equal(write.args.lines.length, 36);
    assert.equal(write.args.lines[0], "// CS2 Config — Kestrun (Northwind Rooks)");

    await dialog.getByRole("button", { name: "В конструктор", exact: true }).click();
    await toast(page, "Прицел Kestrun загружен в конструктор!");
    const params = (await storedState(page, "crosshair-storage")).params;
    assert.deepEqual([params.size, params.gap, params.useAlpha, params.colorR], [1, -3, false, 255]);
    await page.mouse.click(5, 400); // the backdrop closes the card
    await dialog.waitFor({ state: "detached" });
    assert.deepEqual(errors.map(String), []);
    await release();
  });

  it("imports one section of a pasted page into the stores and shows the back end's refusal", async () => {
    let answer;
    const answered = new Promise((resolve) => (answer = resolve));
    const { page, errors, calls, release } = await prosPage(suite, {
      commands: async (command, { url }) => {
        if (command !== "fetch_prosettings_player") return undefined;
        if (!url.startsWith(BASE)) throw "URL must be from prosettings.example/players/";
        await answered;
        return record(url, "Ysolt<b>", { sensitivity: "0.95", zoom_sensitivity_ratio_mouse: "0.8", cl_crosshairgap: "0", dpi: "400" });
      },
    });
    const before = (await storedState(page, "crosshair-storage")).params;
    await page.getByRole("button", { name: "Import by URL" }).click();
    const dialog = page.getByRole("dialog");
    const address = dialog.getByRole("textbox", { name: "URL" });
    await address.fill("https://other.example/?q=prosettings.example/players/");
    await address.press("Enter");
    await dialog.getByRole("alert").filter({ hasText: "URL must be from prosettings.example/players/" }).waitFor();

    await dialog.getByRole("button", { name: "Zelko" }).click();
    assert.equal(await address.inputValue(), `${BASE}Zelko/`);
    await address.press("Enter");
    await dialog.getByRole("button", { name: "Загрузка..." }).waitFor();
    await address.press("Enter");
    answer();
    await dialog.locator("[data-import-summary]").getByText("Ysolt<b>").waitFor();
    assert.equal(calls.filter((c) => c.command === "fetch_prosettings_player").length, 2);
    assert.equal(await dialog.locator('[data-section="mouse"]').textContent(), "Мышь2 полей");

    await dialog.getByRole("button", { name: "Снять все" }).click();
    await dialog.getByText("Нет данных для выбранных секций").waitFor();
    assert.equal(await dialog.getByRole("button", { name: /Применить выбранные секции/ }).isDisabled(), true);
    await dialog.locator('[data-section="mouse"]').click();
    await dialog.getByRole("button", { name: "Применить выбранные секции — Ysolt<b>" }).click();
    await toast(page, "Применено: мышь — Ysolt<b>");
    const mouse = (await storedState(page, "game-settings-storage-v3")).mouse;
    assert.deepEqual([mouse.sensitivity, mouse.zoomSensitivity], [0.95, 0.8]);
    assert.deepEqual((await storedState(page, "crosshair-storage")).params, before);
    await page.mouse.click(5, 400); // only the close button closes the import
    await dialog.getByRole("button", { name: "Закрыть" }).click();
    await dialog.waitFor({ state: "detached" });
    assert.deepEqual(errors.map(String), []);
    await release();
  });

  it("keeps the crosshair previews whole beside huge values and shows the import's share code", async () => {
    const SHARE_CODE = "CSGO-aBcDe-FgHiJ-kLmNo-PqRsT-uVwXy";
    const usual = { dpi: "800", sensitivity: "1.25", edpi: "1000", resolution: "1280 x 960", aspect_ratio: "4:3", scaling_mode: "Stretched" };
    const huge = { dpi: "99999999999999999999", sensitivity: "123456789.123456789", hz: "88888888888888888888" };
    const { page, errors, release } = await prosPage(suite, {
      commands: (command, { url }) => {
        if (command !== "fetch_prosettings_player") return undefined;
        if (url.endsWith("/kestrun/")) return record(url, "x", huge);
        return { ...record(url, "Alpha", usual), crosshair_share_code: SHARE_CODE };
      },
    });
    await page.setViewportSize({ width: 1366, height: 768 });
    const size = (locator) => locator.evaluate((el) => el.getBoundingClientRect().toJSON());

    await page.getByRole("button", { name: "Refresh all" }).click();
    await page.getByText("Обновление завершено").waitFor();
    const tile = page.locator('[data-card="Kestrun"]');
    await tile.getByText("ProSettings").waitFor();
    const preview = await size(tile.locator('[data-preview="crosshair"]'));
    assert.deepEqual([preview.width, preview.height], [56, 56]);
    const box = await size(tile);
    const lines = await tile.locator(".font-mono > div").evaluateAll((divs) => divs.map((d) => d.getBoundingClientRect().right));
    assert.ok(Math.max(...lines) <= box.right, "a value line runs past its tile");

    await page.getByRole("button", { name: "Import by URL" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("button", { name: "Zelko" }).click();
    await dialog.getByRole("button", { name: "Загрузить" }).click();
    const summary = dialog.locator("[data-import-summary]");
    const code = summary.locator("[data-share-code]");
    await code.waitFor();
    const [card, shown] = [await size(summary), await size(code)];
    assert.ok(shown.width > 0 && shown.left >= card.left && shown.right <= card.right, JSON.stringify({ card, shown }));
    assert.equal(await code.evaluate((el) => el.scrollWidth <= el.clientWidth), true);
    assert.equal((await size(summary.locator('[data-preview="crosshair"]'))).width, 60);
    assert.deepEqual(errors.map(String), []);
    await release();
  });

  it("reads fully in English: the screen, the card dialog, the import dialog and their toasts", async () => {
    const { page, errors, release } = await prosPage(suite, {
      locale: "en-US",
      commands: (command, { url }) =>
        command === "fetch_prosettings_player" ? record(url, "Кирилл", { sensitivity: "2", resolution: "1280x960" }) : undefined,
    });
    await page.getByRole("heading", { name: "Pro Players" }).waitFor();
    await page.getByRole("button", { name: "Refresh all" }).click();
    await page.getByText("Refresh finished").waitFor();
    await toast(page, "Players refreshed: 24. Errors: 0.");
    assert.deepEqual(await untranslatedTexts(page), []);

    await page.locator('[data-card="Kestrun"]').click();
    const dialog = page.getByRole("dialog");
    await dialog.getByText("Carry eDPI over to your DPI").waitFor();
    await dialog.getByRole("button", { name: "To constructor", exact: true }).click();
    await toast(page, "Crosshair Kestrun loaded into the constructor!");
    await dialog.getByRole("spinbutton").fill("32000");
    await dialog.getByText("Sensitivity < 0.1 — choose a higher DPI").waitFor();
    assert.deepEqual(await untranslatedTexts(page), []);
    await dialog.getByRole("button", { name: "Close" }).click();

    await page.getByRole("button", { name: "Import by URL" }).click();
    await dialog.getByRole("button", { name: "Kestrun" }).click();
    await dialog.getByRole("button", { name: "Load" }).click();
    await dialog.getByText("What to apply").waitFor();
    await dialog.getByRole("button", { name: /Apply selected sections/ }).click();
    await toast(page, "Applied: crosshair, mouse, HUD/radar, video/graphics, gameplay — Кирилл");
    assert.deepEqual(await untranslatedTexts(page), []);
    assert.deepEqual(errors.map(String), []);
    await release();
  });
});
