// The key binds screen in the real window on a fixture game tree: import a preset,
// write the bind block and find it in autoexec.cfg beside the copy of the old file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"
#include "window_run.hpp"

namespace {

using vh::e2e::run_window;
using vh::e2e::text;
using vh::test::TempDir;

constexpr const char* game = ".local/share/Steam/steamapps/common/Counter-Strike Global Offensive";
constexpr const char* old_autoexec = "cl_crosshairsize \"3\"\nbind \"h\" \"+lookatweapon\"\nbind \"a\" \"+left\"";

// Drives the page as a person would: the sidebar link, the preset choice, the preview and its write button.
constexpr const char* binds_flow = R"(
    const until = async (what, test, ms = 20000) => {
      const end = Date.now() + ms;
      for (;;) {
        const value = test();
        if (value) return value;
        if (Date.now() > end) throw new Error("timed out waiting for " + what);
        await new Promise((r) => setTimeout(r, 50));
      }
    };
    const button = (name) => [...document.querySelectorAll("button")].find(
      (b) => b.textContent.trim() === name || b.getAttribute("aria-label") === name);
    const toast = (part) => until("the toast " + part, () => [...document.querySelectorAll("[data-sonner-toast]")]
      .map((t) => t.textContent).find((t) => t.includes(part)));

    await until("the game's binds in the store",
      () => localStorage.getItem("binds-storage")?.includes('"H":"+lookatweapon"'));
    // The interface follows the system's language; the flow reads the Russian texts.
    const language = await until("the language toggle", () => document.querySelector("header button[title]"));
    if (language.textContent.trim() === "RU") language.click();
    await until("the Russian interface", () => localStorage.getItem("varnholt.app.lang") === "ru" || !language.isConnected
      || language.textContent.trim() === "EN");
    (await until("the binds link", () => document.querySelector('a[href="/binds"]'))).click();
    const presets = await until("the preset list", () => document.querySelector('select[aria-label="Профи-пресеты"]'));
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(presets, "vornik");
    presets.dispatchEvent(new Event("change", { bubbles: true }));
    (await until("the import button", () => { const b = button("Импортировать"); return b && !b.disabled && b; })).click();
    const imported = await toast("импортированы!");
    const preview = await until("the game found", () => { const b = button("Preview и запись"); return b && !b.disabled && b; });
    preview.click();
    const dialog = await until("the preview", () => document.querySelector('[role="dialog"]'));
    const chip = dialog.textContent.match(/\d+ binds · \d+ aliases/)[0];
    button("Записать в CS2").click();
    const written = await toast("Бинды применены в CS2!");
    await until("the preview closed", () => document.querySelector('[role="dialog"]') === null);
    return { imported, chip, written };
)";

TEST(BindsWindow, WritesAnImportedPresetAsTheBindBlockAndKeepsTheOldFile) {
    TempDir home;
    home.write(std::string(game) + "/game/bin/linuxsteamrt64/cs2", "");
    const auto target = home.write(std::string(game) + "/game/csgo/cfg/autoexec.cfg", old_autoexec);
    std::filesystem::create_directories(home.path() / ".local/share/Steam/userdata/42/730/local/cfg");

    const auto run = run_window(home, binds_flow, "1920x1080x24", std::chrono::seconds(90));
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
