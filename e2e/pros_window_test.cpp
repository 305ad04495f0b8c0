// The pro players screen in the real window against a loopback pro-settings site
// holding a fixture player page: refresh the cards, import one player by its page
// address into the constructor's stores, and write a card's autoexec into the game;
// the cards' flags as they show on the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixture_game.hpp"
#include "page_helpers.hpp"
#include "support/loopback_server.hpp"
#include "support/temp_dir.hpp"
#include "screen_pixels.hpp"
#include "window_run.hpp"

namespace {

using vh::e2e::run_window;
using vh::e2e::text;
using vh::test::http_answer;
using vh::test::LoopbackServer;
using vh::test::TempDir;

// `site` is the loopback host the page's pro-settings site points at.
std::string pros_flow(const std::string& site) {
    // Builds the script by pasting site between double quotes, so it must hold neither quotes nor
    // backslashes. The site override is set before the pros screen opens. The order of the steps
    // matters: the stores are read only after the toast that reports the import as applied, and
    // the import dialog must be gone before the card is clicked, since the wait for the card takes
    // whatever dialog it finds first.
    return std::string(vh::e2e::page_helpers) + "const site = \"" + site + "\";" + R"(
    window.__VARNHOLT_TEST_PROSETTINGS_SITE__ = { playersBase: "http://" + site + "/players/", siteName: site };
    await until("the start-up load", () => localStorage.getItem("crosshair-storage"));
    await useRussian();
    await openScreen("/pros");
    const tile = () => document.querySelector('[data-card="Kestrun"]');
    await until("the cards", tile);

    button("Refresh all").click();
    await until("the finished refresh", () => document.body.textContent.includes("Обновление завершено"));
    const refreshed = await toast("Обновлено игроков");
    const counts = document.querySelector("[data-progress-counts]").textContent;
    const heading = document.querySelector("[data-pros-count]").textContent;

    button("Import by URL").click();
    let dialog = await until("the import dialog", () => document.querySelector('[role="dialog"]'));
    button("Kestrun").click();
    const address = await until("the address", () => dialog.querySelector('input[aria-label="URL"]').value);
    (await enabledButton("the address", "Загрузить")).click();
    await until("the fetched page", () => dialog.querySelector("[data-import-summary]"));
    const summary = dialog.querySelector("[data-import-summary]").textContent;
    [...dialog.querySelectorAll("button")].find((b) => b.textContent.startsWith("Применить выбранные секции")).click();
    const applied = await toast("Применено:");
    dialog.querySelector('button[aria-label="Закрыть"]').click();
    await until("the import closed", () => !document.querySelector('[role="dialog"]'));

    const crosshair = JSON.parse(localStorage.getItem("crosshair-storage")).state.params;
    const settings = JSON.parse(localStorage.getItem("game-settings-storage-v3")).state;

    tile().click();
    dialog = await until("the card", () => document.querySelector('[role="dialog"]'));
    button("Применить конфиг Kestrun в CS2").click();
    const written = await toast("записан →");
    return {
      refreshed, counts, heading, tile: tile().textContent.includes("800 DPI · sens 1.25 · eDPI 1000"),
      address, summary, applied,
      crosshair: [crosshair.style, crosshair.size, crosshair.gap, crosshair.thickness, crosshair.color, crosshair.colorG,
        crosshair.outline, crosshair.useAlpha],
      mouse: [settings.mouse.sensitivity, settings.mouse.zoomSensitivity],
      video: [settings.video.resWidth, settings.video.resHeight, settings.video.displayMode, settings.video.aspectRatioMode],
      fpsMax: settings.game.fpsMax,
      written,
    };
)";
}

// Runs the whole path in one window, then checks it from three sides: what the page reported, what
// the game's folder holds and how many requests the loopback site received.
TEST(ProsWindow, RefreshesImportsAndWritesFromALoopbackSite) {
    // The same page is served under both spellings of the name, because the import dialog fills in
    // the address with a capital K and the paths are separate entries for the server.
    const std::string page = vh::test::read_all(std::string(VARNHOLT_FIXTURES) + "/prosettings/player_page.html");
    // Every other card's page is missing: a 404 page still counts as the card's page.
    LoopbackServer server(
        {{"/players/kestrun/", http_answer(200, page)}, {"/players/Kestrun/", http_answer(200, page)}});
    TempDir home;
    // The game has to be in place before the window starts, as the last step writes into it. The
    // returned folder starts without an autoexec.cfg, so the file read back below comes from this
    // run.
    const auto cfg = vh::e2e::install_fixture_game(home);

    const auto run = run_window(home, pros_flow(server.host()), "1920x1080x24", std::chrono::seconds(90),
                                {"VARNHOLT_PROSETTINGS_HOST=" + server.host(), "NO_PROXY=127.0.0.1"});
    const std::string site = server.host();
    const std::string target = (cfg / "autoexec.cfg").string();
    // The whole result is compared as text, so key order and number format count too. The eDPI of
    // 1000 is 800 DPI times 1.25 sensitivity, and the lists follow the order in the script's
    // return: style 4, size 2, gap -3, thickness 0.5 and so on.
    EXPECT_EQ(text(run.result),
              R"({"refreshed":"Обновлено игроков: 24. Ошибок: 0.","counts":"24/24 · ошибок 0",)"
              R"("heading":"24 профессиональных конфигов · 24 обновлено с )" +
                  site +
                  R"(","tile":true,)"
                  R"("address":"http://)" +
                  site +
                  R"(/players/Kestrun/","summary":"AlphaTeam Nord800 DPI · sens 1.25 · )"
                  R"(eDPI 1000 · 1280 x 960 · 4:3 · StretchedCSGO-aBcDe-FgHiJ-kLmNo-PqRsT-uVwXy32 полей",)"
                  R"("applied":"Применено: прицел, мышь, HUD/радар, видео/графика, игровые — Alpha",)"
                  R"("crosshair":[4,2,-3,0.5,4,255,true,false],"mouse":[1.25,1],"video":[1280,960,1,0],"fpsMax":400,)"
                  R"("written":"Конфиг Kestrun записан → )" +
                  target + R"("})")
        << run.process.err;

    const std::string written = vh::test::read_all(cfg / "autoexec.cfg");
    EXPECT_EQ(written.substr(0, written.find('\n')), "// CS2 Config — Kestrun (Team Nord)");
    // The newlines around each text make it match a full line, so a setting that is merely
    // commented out does not pass. The last entry expects exactly such a comment for sensitivity.
    for (const char* line :
         {"\ncl_crosshairthickness \"0.5\"\n", "\ncl_crosshaircolor \"4\"\n", "\ncl_crosshair_drawoutline \"1\"\n",
          "\n// skipped workshop_unsafe: sensitivity \"1.25\"\n"}) {
        EXPECT_NE(written.find(line), std::string::npos) << line << written;
    }
    // Takes what follows the last newline, so the file must end in the echo without a trailing
    // newline; with one, this would be an empty string.
    EXPECT_EQ(written.substr(written.rfind('\n') + 1), "echo \">>> Kestrun config loaded!\"");
    // The refresh of 24 cards plus the import's own fetch make 25; more requests are accepted.
    EXPECT_GE(server.requests().size(), 25u);
}

// The flags of two cards on a screenshot, as screen rectangles.
std::string flags_flow(const std::string& shot) {
    // Both flags must exist and the page must have settled before the screenshot, and the
    // rectangles are measured after it without moving anything. Adding the window's position turns
    // page coordinates into screen ones: a flag at x 24 in a window at x 100 is reported at 124.
    return std::string(vh::e2e::page_helpers) + "const shot = \"" + shot + "\";" + R"(
    await useRussian();
    await openScreen("/pros");
    const flag = (id) => document.querySelector(`[data-card="${id}"] [data-flag]`);
    await until("the cards", () => flag("Kestrun") && flag("Quorvin"));
    await drawn();
    await window.__VARNHOLT_HOST__.invoke("e2e_screenshot", { path: shot });
    const at = await window.__VARNHOLT_HOST__.currentWindow().outerPosition();
    const place = (id) => { const r = flag(id).getBoundingClientRect(); return [at.x + r.x, at.y + r.y, r.width, r.height]; };
    return { Kestrun: place("Kestrun"), Quorvin: place("Quorvin") };
)";
}

// Judges the flags by screenshot pixels, since an element can be in the page and still draw
// something else.
TEST(ProsWindow, CardFlagsShowWithoutAnEmojiFont) {
    TempDir home;
    const auto shot = home.path() / "pros.png";
    const auto run = run_window(home, flags_flow(shot.string()), "1366x768x24");
    // A point of the flag's 30 × 20 drawing, on the screen.
    const auto colour_at = [&](const char* card, double fx, double fy) {
        const auto* place = run.result.find(card);
        // A missing or malformed rectangle gives -1 for each channel, which none of the colour
        // checks below accepts, so a failed script shows up as a failed expectation with its
        // result printed.
        if (!place || !place->is_array() || place->as_array().size() != 4) return vh::e2e::Rgb{-1, -1, -1};
        const auto& r = place->as_array();
        // Scales the drawing's point to the size on screen: in a flag 60 pixels wide at x 100,
        // point 11 lands on 100 + 11 * 60 / 30 = 122.
        return vh::e2e::pixel_at(shot, static_cast<int>(r[0].as_number() + fx * r[2].as_number() / 30),
                                 static_cast<int>(r[1].as_number() + fy * r[3].as_number() / 20));
    };
    const auto white = [](const vh::e2e::Rgb& c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; };
    // Blue is measured against red, so white cannot pass: 255 is not above 255 + 40.
    const auto blue = [](const vh::e2e::Rgb& c) { return c[2] > c[0] + 40 && c[2] > 60; };
    const auto red = [](const vh::e2e::Rgb& c) { return c[0] > 150 && c[1] < 80 && c[2] < 90; };
    // Expects rather than asserts, so one run reports all the points that are wrong.
    const auto seen = [&](const char* card, double fx, double fy, auto looks, const char* what) {
        const auto c = colour_at(card, fx, fy);
        EXPECT_TRUE(looks(c)) << card << " at " << fx << "," << fy << " shows " << c[0] << "," << c[1] << "," << c[2]
                              << " where " << what << " belongs; " << text(run.result) << run.process.err;
    };
    // Both points of a flag lie in the same row, above the cross's horizontal bar: x 4 is in the
    // field to the left and x 11 in the upright bar.
    seen("Kestrun", 4, 4, white, "the white field");
    seen("Kestrun", 11, 4, blue, "the blue cross");
    seen("Quorvin", 4, 4, red, "the red field");
    seen("Quorvin", 11, 4, white, "the white cross");
}

}  // namespace
