// The key binds screen in the real window on a fixture game tree: import a preset,
// write the bind block and find it in autoexec.cfg beside the copy of the old file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"
#include "fixture_game.hpp"
#include "page_helpers.hpp"
#include "window_run.hpp"

namespace {

using vh::e2e::install_fixture_game;
using vh::e2e::page_helpers;
using vh::e2e::run_window;
using vh::e2e::text;
using vh::test::TempDir;

constexpr const char* old_autoexec = "cl_crosshairsize \"3\"\nbind \"h\" \"+lookatweapon\"\nbind \"a\" \"+left\"";

// Drives the page as a person would: the sidebar link, the preset choice, the preview and its write button.
constexpr const char* binds_flow = R"(
    await until("the game's binds in the store",
      () => localStorage.getItem("binds-storage")?.includes('"H":"+lookatweapon"'));
    await useRussian();
    await openScreen("/binds");
    choose(await until("the preset list", () => document.querySelector('select[aria-label="Профи-пресеты"]')), "vornik");
    (await enabledButton("the import button", "Импортировать")).click();
    const imported = await toast("импортированы!");
    (await enabledButton("the game found", "Preview и запись")).click();
    const dialog = await until("the preview", () => document.querySelector('[role="dialog"]'));
    const chip = dialog.textContent.match(/\d+ binds · \d+ aliases/)[0];
    button("Записать в CS2").click();
    const written = await toast("Бинды применены в CS2!");
    await until("the preview closed", () => document.querySelector('[role="dialog"]') === null);
    return { imported, chip, written };
)";

TEST(BindsWindow, WritesAnImportedPresetAsTheBindBlockAndKeepsTheOldFile) {
    TempDir home;
    install_fixture_game(home);
    const auto target = home.write(vh::e2e::autoexec_file, old_autoexec);

    const auto run = run_window(home, std::string(page_helpers) + binds_flow, "1920x1080x24", std::chrono::seconds(90));
    EXPECT_EQ(text(run.result),
              R"({"imported":"Бинды vornik импортированы!","chip":"43 binds · 0 aliases","written":"Бинды применены в CS2!"})")
        << run.process.err;

    const std::string written = vh::test::read_all(target);
    EXPECT_EQ(written.rfind("// Binds - Varnholt\n// Review this block before writing:", 0), 0u) << written;
    EXPECT_NE(written.find("\n\nbind \"1\" \"slot1\"\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nbind \"a\" \"+moveleft\"\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nbind \"h\" \"+lookatweapon\"\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nbind \"shift\" \"+speed;r_cleardecals\"\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("cl_crosshairsize \"3\""), std::string::npos) << written;
    EXPECT_EQ(written.substr(written.rfind('\n') + 1), "bind \"z\" \"slot8\"");

    const auto backups = home.path() / "Brenlow/backups";
    ASSERT_TRUE(std::filesystem::is_directory(backups));
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(backups)) {
        ++copies;
        EXPECT_EQ(entry.path().filename().string().rfind("autoexec_", 0), 0u);
        EXPECT_EQ(vh::test::read_all(entry.path()), old_autoexec);
    }
    EXPECT_EQ(copies, 1);
}

}  // namespace
