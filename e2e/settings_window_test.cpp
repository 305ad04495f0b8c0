// The settings screen in the real window against a Steam tree laid out under a
// temporary HOME: launch options read from and written into localconfig.vdf, and
// an autoexec backup restored into the game's cfg folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"
#include "window_run.hpp"

namespace {

using namespace vh::e2e;
using vh::test::read_all;
using vh::test::TempDir;

// The three paths are relative to the temporary home and build on one another, so they keep this
// order: strings at namespace scope in one file are initialised from top to bottom. The layout and
// the final checks share them.
const std::string steam_root = ".local/share/Steam";
const std::string game = steam_root + "/steamapps/common/Counter-Strike Global Offensive";
const std::string local_config = steam_root + "/userdata/4242/config/localconfig.vdf";

// localconfig.vdf as Steam keeps it, the game's block under Software > Valve > Steam.
std::string steam_config(const std::string& options) {
    // The tabs and line breaks matter, because the test compares the saved file with this
    // function's text byte for byte. A save that reindented the blocks or moved the braces would
    // fail even with the right options.
    return "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{\n"
           "\t\t\t\t\"apps\"\n\t\t\t\t{\n\t\t\t\t\t\"730\"\n\t\t\t\t\t{\n\t\t\t\t\t\t\"LaunchOptions\"\t\t\"" +
           options + "\"\n\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n";
}

// Has to run before the window starts, since the screen's first texts already depend on the tree.
// Parent folders of the written files come from the helper's write; the one folder that holds no
// file is created by hand.
void lay_out_steam(const TempDir& home) {
    // The library's path is absolute and points back at the same Steam root, so the game's folder
    // lies inside the library that this list names.
    home.write(steam_root + "/steamapps/libraryfolders.vdf", "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                                                                 home.str() + "/" + steam_root + "\"\n\t}\n}\n");
    // The executable is an empty file: the test needs it to be found and never starts it.
    home.write(game + "/game/bin/linuxsteamrt64/cs2", "");
    // This text differs from the backup's, so the final read of the file can tell a restore from a
    // file left untouched.
    home.write(game + "/game/csgo/cfg/autoexec.cfg", "echo current\n");
    std::filesystem::create_directories(home.path() / steam_root / "userdata/4242/730/local/cfg");
    home.write(local_config, steam_config("-novid -console"));
    home.write("Brenlow/backups/autoexec_1700000000.cfg", "echo restored\n");
}

// Finds elements by their whole text and waits for what the screen shows.
const std::string page_helpers = R"(
    const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
    async function until(what, find, ms = 20000) {
      for (const end = Date.now() + ms; ; await sleep(50)) {
        const found = find();
        if (found) return found;
        if (Date.now() > end) throw new Error("no " + what + " in: " + document.querySelector("main")?.innerText.slice(0, 400));
      }
    }
    const byText = (text, selector = "*") => [...document.querySelectorAll(selector)].find((el) => el.textContent === text);
    const shown = (text, selector) => until(JSON.stringify(text), () => byText(text, selector));
    const testText = (id) => document.querySelector(`[data-testid="${id}"]`)?.textContent ?? null;
    const openScreen = async (path) => (await until(path, () => document.querySelector(`a[href="${path}"]`))).click();
)";

// Each wait in the script is for text that appears after the step before it, so no step runs ahead
// of the program. Going to the binds screen and back makes the settings screen show the options
// afresh, and the last value read is the saved one rather than what the first visit held.
TEST(SettingsWindow, LaunchOptionsAndBackupRestoreAgainstASteamTree) {
    TempDir home;
    lay_out_steam(home);
    const WindowRun run = run_window(home, page_helpers + R"(
        await openScreen("/settings");
        // The window may start in English: the language card's first button is Russian.
        (await until("language buttons", () => document.querySelector("main section button[aria-pressed]"))).click();
        await shown("Настройки", "h1");
        await shown("CS2 найден", "span");
        await shown("Текущие в Steam: -novid -console", "p");
        const read = testText("launch-options-result");

        (await shown("-windowed", "code")).closest("label").click();
        (await shown("Сохранить в Steam", "button")).click();
        await shown("Launch options сохранены в Steam!");
        const saved = testText("current-in-steam");

        const row = (await shown("autoexec_1700000000.cfg")).closest("li");
        byText("Восстановить", "button span").closest("button").click();
        await shown("Восстановлено из autoexec_1700000000.cfg");

        await openScreen("/binds");
        await openScreen("/settings");
        await shown("Текущие в Steam: -novid -console -windowed", "p");
        return { read, saved, backup: row.querySelector(".font-mono").textContent, reread: testText("launch-options-result") };)");

    // The player's own -console stays; only the ticked flag is added.
    EXPECT_EQ(text(run.result), R"({"read":"-novid -console","saved":"Текущие в Steam: -novid -console -windowed",)"
                                R"("backup":"autoexec_1700000000.cfg","reread":"-novid -console -windowed"})");
    // The expected text comes from the same builder with the flag appended, so everything around
    // the options must have come through the save unchanged.
    EXPECT_EQ(read_all(home.path() / local_config), steam_config("-novid -console -windowed"));
    // Saving must also leave a copy beside the file, named by adding .bak to the full name:
    // localconfig.vdf.bak.
    EXPECT_TRUE(std::filesystem::exists(home.path() / (local_config + ".bak")));
    EXPECT_EQ(read_all(home.path() / game / "game/csgo/cfg/autoexec.cfg"), "echo restored\n");
}

}  // namespace
