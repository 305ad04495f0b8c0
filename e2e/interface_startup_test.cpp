// The interface in the real window with the real back end: at start-up it finds the
// game in a fixture Steam tree, reads its files into the editing stores, keeps the
// player's language and theme across restarts and draws every start itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/process.hpp"
#include "support/temp_dir.hpp"
#include "window_run.hpp"

namespace {

using vh::e2e::home_env;
using vh::e2e::run_window;
using vh::e2e::text;
using vh::test::TempDir;

constexpr const char* kGame = ".local/share/Steam/steamapps/common/Counter-Strike Global Offensive/";
constexpr const char* kProfile = ".local/share/Steam/userdata/123456789/730/local/cfg/";

void write_fixture_game(const TempDir& home) {
    home.write(std::string(kGame) + "game/bin/linuxsteamrt64/cs2", "");
    home.write(std::string(kGame) + "game/csgo/cfg/config.cfg",
               "cl_crosshairstyle \"2\"\n"
               "cl_crosshairsize \"3.5\"\n"
               "cl_crosshaircolor_r \"10\"\n"
               "sensitivity \"1.25\"\n"
               "bind \"q\" \"lastinv\"\n"
               "bind \"mouse1\" \"+attack\"\n");
    home.write(std::string(kProfile) + "cs2_user_convars_0_slot0.vcfg",
               "\"config\"\n{\n\t\"convars\"\n\t{\n"
               "\t\t\"cl_crosshairdot\"\t\t\"true\"\n"
               "\t\t\"cl_radar_rotate\"\t\t\"false\"\n"
               "\t}\n}\n");
    home.write(std::string(kProfile) + "cs2_user_keys_0_slot0.vcfg",
               "\"config\"\n{\n\t\"bindings\"\n\t{\n"
               "\t\t\"MOUSE5\"\t\t\"+voicerecord\"\n"
               "\t\t\"F\"\t\t\"<unbound>\"\n"
               "\t}\n}\n");
}

// Page scripts start once the page has loaded; the shell may not be drawn yet.
const std::string kAwaitShell = R"(
    const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
    for (let i = 0; i < 200 && !document.querySelector("h1"); i++) await sleep(50);
    const heading = () => document.querySelector("h1")?.textContent;
)";

// Waits until the start-up load has written the game's crosshair, then reports the stores.
const std::string kReadStores = kAwaitShell + R"(
    const read = (key) => JSON.parse(localStorage.getItem(key) ?? "null");
    for (let i = 0; i < 200 && read("crosshair-storage")?.state.params.style !== 2; i++)
      await sleep(100);
    const crosshair = read("crosshair-storage");
    const binds = read("binds-storage");
    const game = read("game-settings-storage-v3")?.state;
    const { style, size, dot, colorR } = crosshair.state.params;
    return {
      crosshair: { style, size, dot, colorR },
      binds: Object.entries(binds.state.binds).sort(),
      sensitivity: game.mouse.sensitivity,
      radarRotate: game.hud.radarRotate,
      versions: [crosshair.version, binds.version],
    };)";

TEST(InterfaceStartup, FillsTheStoresFromTheGamesFiles) {
    TempDir home;
    write_fixture_game(home);
    const auto run = run_window(home, kReadStores);
    EXPECT_EQ(text(run.result), R"({"crosshair":{"style":2,"size":3.5,"dot":true,"colorR":10},)"
                                R"("binds":[["MOUSE1","+attack"],["MOUSE5","+voicerecord"],["Q","lastinv"]],)"
                                R"("sensitivity":1.25,"radarRotate":false,"versions":[0,0]})");
}

// The page's own fonts come through the host's page scheme and its content policy, and draw the
// dashboard's texts and the crosshair scene's HUD.
TEST(InterfaceStartup, DrawsWithTheInterfacesOwnFonts) {
    TempDir home;
    write_fixture_game(home);
    const auto run = run_window(home, kAwaitShell + R"(
        for (let i = 0; i < 200 && !document.querySelector('[data-preview="crosshair"] text'); i++) await sleep(50);
        await document.fonts.ready;
        const faces = [...document.fonts].filter((face) => face.status === "loaded")
          .map((face) => `${face.family} ${face.weight}`).sort();
        const family = (element) => element && getComputedStyle(element).fontFamily.split(",")[0];
        return { faces, heading: family(document.querySelector("h1")),
                 hud: family(document.querySelector('[data-preview="crosshair"] text')) };)");
    EXPECT_EQ(text(run.result), R"({"faces":["Varnholt Sans 400","Varnholt Sans 700"],)"
                                R"("heading":"\"Varnholt Sans\"","hud":"\"Varnholt Sans\""})");
}

TEST(InterfaceStartup, LanguageAndThemeSurviveARestart) {
    TempDir home;
    // Whatever language the system gives, the toggle switches to the other one.
    const auto first = run_window(home, kAwaitShell + R"(
        const before = heading();
        document.querySelector('header button[title]').click();
        for (let i = 0; i < 100 && heading() === before; i++) await sleep(50);
        localStorage.setItem("theme-storage", JSON.stringify({ state: { theme: "light" }, version: 0 }));
        return { heading: heading(), language: localStorage.getItem("varnholt.app.lang") };)");
    const std::string chosen = text(first.result);
    ASSERT_TRUE(chosen == R"({"heading":"Dashboard","language":"en"})" ||
                chosen == R"({"heading":"Обзор","language":"ru"})")
        << chosen;
    const auto second = run_window(home, kAwaitShell + R"(
        return { heading: heading(), language: localStorage.getItem("varnholt.app.lang"),
                 light: document.documentElement.classList.contains("light") };)");
    EXPECT_EQ(text(second.result), chosen.substr(0, chosen.size() - 1) + R"(,"light":true})");
}

// A restart draws the interface itself, with the values read at that start: the root is never
// inert and no copy of the last dashboard is kept for it.
TEST(InterfaceStartup, ARestartDrawsTheInterfaceItselfAndAnswersAtOnce) {
    TempDir home;
    write_fixture_game(home);
    const std::string wait_for_values = kAwaitShell + R"(
        const edpi = () => document.querySelector("main")?.textContent.match(/(\d+) eDPI/)?.[1];
        for (let i = 0; i < 200 && edpi() !== wanted; i++) await sleep(50);)";
    const auto first = run_window(home, "const wanted = '1000';" + wait_for_values + "return edpi();");
    ASSERT_EQ(text(first.result), R"("1000")");
    home.write(std::string(kGame) + "game/csgo/cfg/config.cfg", "sensitivity \"2\"\n");
    const auto second = run_window(home, "const wanted = '1600';" + wait_for_values + R"(
        const root = document.getElementById("root");
        const shown = edpi() ?? null;
        const before = heading();
        document.querySelector('nav a[href="/settings"]').click();
        for (let i = 0; i < 200 && heading() === before; i++) await sleep(50);
        return { edpi: shown, inert: root.hasAttribute("inert"), kept: localStorage.getItem("varnholt.firstFrame"),
                 path: location.pathname, changed: heading() !== before };)");
    EXPECT_EQ(text(second.result), R"({"edpi":"1600","inert":false,"kept":null,"path":"/settings","changed":true})");
}

// What the window first showed when `program` started in the home ("fill R,G,B" while one colour,
// "fill drawn" when already a picture), from grabs of the screen every 10 ms.
std::string first_showing(const TempDir& home, const std::string& program, const std::vector<std::string>& env = {}) {
    std::vector<std::string> argv = {"env"};
    for (const auto& v : home_env(home)) argv.push_back(v);
    argv.insert(argv.end(), env.begin(), env.end());
    argv.insert(argv.end(), {VARNHOLT_IN_X_SERVER, "1408x908x24", VARNHOLT_SCREEN_WATCH, "--quiet", "200", "--limit",
                             "90000", "--", program});
    // Only the first showing matters: the watch ends soon after the first picture, however late
    // a loaded machine brings it.
    const auto run = vh::platform::run_process(argv, std::chrono::seconds(120));
    const std::size_t at = run.out.find(" fill ");
    return at == std::string::npos ? "no fill in: " + run.out + run.err
                                   : run.out.substr(at + 1, run.out.find_first_of(" \n", at + 6) - at - 1);
}

// Before the page draws, the window shows the theme's background, never the other theme's.
TEST(InterfaceStartup, TheWindowFirstShowsTheThemesBackground) {
    for (const auto& [theme, background] : {std::pair{"dark", "fill 4,8,22"}, std::pair{"light", "fill 255,255,255"}}) {
        TempDir home;
        write_fixture_game(home);
        run_window(home, "localStorage.setItem('theme-storage', JSON.stringify({ state: { theme: '" +
                             std::string(theme) + "' }, version: 0 })); return true;");
        const std::string shown = first_showing(home, VARNHOLT_PROGRAM);
        EXPECT_TRUE(shown == background || shown == "fill drawn") << theme << ": " << shown;
    }
}

}  // namespace
