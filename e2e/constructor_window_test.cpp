// The constructor in the real window on a fixture game tree: change the crosshair,
// write the autoexec and find the file and the copy of the one it replaced.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"
#include "fixture_game.hpp"
#include "page_helpers.hpp"
#include "screen_pixels.hpp"
#include "window_run.hpp"

namespace {

using vh::e2e::brightness;
using vh::e2e::install_fixture_game;
using vh::e2e::page_helpers;
using vh::e2e::run_window;
using vh::e2e::Rect;
using vh::e2e::text;
using vh::test::TempDir;

constexpr const char* old_autoexec = "cl_crosshairstyle \"4\"\ncl_crosshairsize \"3\"\nbind \"f\" \"+lookatweapon\"";

// Drives the page as a person would: the sidebar link, the size box, a swatch, the preview and its write button.
constexpr const char* constructor_flow = R"(
    await until("the game's crosshair in the store",
      () => localStorage.getItem("crosshair-storage")?.includes('"size":3'));
    await useRussian();
    await openScreen("/constructor");
    const size = await until("the size box", () => [...document.querySelectorAll("label")].find(
      (l) => l.textContent === "Размер")?.control);
    type(size, "4,5");
    button("Cyan").click();
    (await enabledButton("the game found", "Применить всё")).click();
    const dialog = await until("the preview", () => document.querySelector('[role="dialog"]'));
    const badge = dialog.textContent.match(/(\d+) строк/)[1];
    button("Записать в CS2").click();
    const written = await toast("Конфиг записан");
    return { badge, toast: written, dialogOpen: document.querySelector('[role="dialog"]') !== null };
)";

TEST(ConstructorWindow, WritesTheEditedCrosshairIntoTheGameAndKeepsTheOldFile) {
    TempDir home;
    install_fixture_game(home);
    const auto target = home.write(vh::e2e::autoexec_file, old_autoexec);

    const auto run = run_window(home, std::string(page_helpers) + constructor_flow, "1920x1080x24", std::chrono::seconds(90));
    const std::string toast = "Конфиг записан → " + target.string();
    EXPECT_EQ(text(run.result), R"({"badge":"81","toast":")" + toast + R"(","dialogOpen":false})") << run.process.err;

    const std::string written = vh::test::read_all(target);
    EXPECT_NE(written.find("\ncl_crosshairsize \"4.5\"\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\ncl_crosshaircolor \"4\"\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\n// skipped workshop_unsafe: host_writeconfig // "), std::string::npos) << written;
    EXPECT_EQ(written.find("bind"), std::string::npos);
    EXPECT_EQ(written.substr(written.rfind('\n') + 1), "echo \">>> Config loaded!\"");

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

// The pointer rests on "Apply all" until its tooltip shows, then clicks it: the preview opens and
// the tooltip is gone from over it. Screenshots of both, and the pointer's place on the screen.
std::string tooltip_flow(const std::string& shots) {
    return std::string(page_helpers) + "const shots = \"" + shots + "\";" + R"(
    const host = window.__VARNHOLT_HOST__;
    const shot = (name) => host.invoke("e2e_screenshot", { path: shots + "/" + name + ".png" });
    const rest = () => new Promise((r) => setTimeout(r, 1500));
    await useRussian();
    await openScreen("/constructor");
    const apply = await enabledButton("the game found", "Применить всё");
    const r = apply.getBoundingClientRect();
    const at = await host.currentWindow().outerPosition();
    const pointer = { x: Math.round(at.x + r.x + r.width / 2), y: Math.round(at.y + r.y + r.height / 2) };
    await host.invoke("e2e_pointer", pointer);
    await rest();
    await shot("hover");
    await host.invoke("e2e_pointer", { ...pointer, click: true });
    await until("the preview", () => document.querySelector('[role="dialog"]'));
    await rest();
    await shot("open");
    return [pointer.x, pointer.y];
)";
}

TEST(ConstructorWindow, TheTooltipOfApplyAllIsGoneOnceItsPreviewOpens) {
    TempDir home;
    install_fixture_game(home);
    const auto run = run_window(home, tooltip_flow(home.str()));
    ASSERT_TRUE(run.result.is_array() && run.result.as_array().size() == 2) << text(run.result) << run.process.err;
    const int x = static_cast<int>(run.result.as_array()[0].as_number());
    const int y = static_cast<int>(run.result.as_array()[1].as_number());
    // The toolkit draws the tooltip just below the pointer: its white text there, then none.
    const Rect below{x - 100, y + 24, 200, 30};
    EXPECT_GT(brightness(home.path() / "hover.png", below).brightest, 200) << "no tooltip while the pointer rested";
    EXPECT_LT(brightness(home.path() / "open.png", below).brightest, 170) << "the tooltip stayed over the preview";
}

}  // namespace

