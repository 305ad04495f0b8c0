// The constructor in the real window on a fixture game tree: change the crosshair,
// write the autoexec and find the file and the copy of the one it replaced.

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

// The size of 3 is what the page script waits for in the store before it edits anything. The bind
// is there to show that the written file drops it while the backup keeps it.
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

    const auto run =
        run_window(home, std::string(page_helpers) + constructor_flow, "1920x1080x24", std::chrono::seconds(90));
    const std::string toast = "Конфиг записан → " + target.string();
    // The badge is a string because the script cuts it out of the preview's text with a pattern.
    // The dialog is looked up as soon as the toast is found, with no wait of its own, so it has to
    // be gone by then.
    EXPECT_EQ(text(run.result), R"({"badge":"81","toast":")" + toast + R"(","dialogOpen":false})") << run.process.err;

    const std::string written = vh::test::read_all(target);
    // The script types the size with a comma, "4,5"; the file must carry it with a point.
    EXPECT_NE(written.find("\ncl_crosshairsize \"4.5\"\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\ncl_crosshaircolor \"4\"\n"), std::string::npos) << written;
    // A skipped command stays in the file as a comment that gives its name. The search text ends
    // where the explanation begins, so that wording may change freely.
    EXPECT_NE(written.find("\n// skipped workshop_unsafe: host_writeconfig // "), std::string::npos) << written;
    // Looks for the bare word anywhere, comments included, so even a remark that mentions a bind
    // would fail.
    EXPECT_EQ(written.find("bind"), std::string::npos);
    EXPECT_EQ(written.substr(written.rfind('\n') + 1), "echo \">>> Config loaded!\"");

    const auto backups = home.path() / "Brenlow/backups";
    // Ends the test when the folder is missing, since the directory iterator below would throw.
    ASSERT_TRUE(std::filesystem::is_directory(backups));
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(backups)) {
        ++copies;
        EXPECT_EQ(entry.path().filename().string().rfind("autoexec_", 0), 0u);
        // Compared byte for byte, so the bind that the new file lacks must still be in the copy.
        EXPECT_EQ(vh::test::read_all(entry.path()), old_autoexec);
    }
    EXPECT_EQ(copies, 1);
}

// The pointer rests on "Apply all" until its tooltip shows, then clicks it: the preview opens and
// the tooltip goes.
const std::string kTooltipFlow = std::string(page_helpers) + R"(
    const host = window.__VARNHOLT_HOST__;
    const tooltip = (shown) => async () => (await host.invoke("e2e_tooltip_shown", {})) === shown;
    await useRussian();
    await openScreen("/constructor");
    const apply = await enabledButton("the game found", "Применить всё");
    const r = apply.getBoundingClientRect();
    const at = await host.currentWindow().outerPosition();
    const pointer = { x: Math.round(at.x + r.x + r.width / 2), y: Math.round(at.y + r.y + r.height / 2) };
    await host.invoke("e2e_pointer", pointer);
    await until("the tooltip", tooltip(true));
    await host.invoke("e2e_pointer", { ...pointer, click: true });
    await until("the preview", () => document.querySelector('[role="dialog"]'));
    await until("the tooltip to go", tooltip(false));
    return "the tooltip showed, then went with the preview open";
)";

// The waits inside the page script do the checking: its closing sentence is returned only after
// the tooltip has shown, the preview has opened and the tooltip has gone. A wait that fails ends
// the script without that sentence.
TEST(ConstructorWindow, TheTooltipOfApplyAllIsGoneOnceItsPreviewOpens) {
    TempDir home;
    // The script needs "Apply all" enabled, which it awaits as the sign that the game was found.
    // No old autoexec is written, as nothing is saved here.
    install_fixture_game(home);
    const auto run = run_window(home, kTooltipFlow);
    EXPECT_EQ(text(run.result), R"("the tooltip showed, then went with the preview open")") << run.process.err;
}

}  // namespace
