// The key binds screen in the real window on a fixture game tree: import a preset,
// write the bind block and find it in autoexec.cfg beside the copy of the old file;
// the drawn keyboard at the small and the default window, and the preset drop-down
// as it looks on the screen.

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
using vh::e2e::changed_pixels;
using vh::e2e::install_fixture_game;
using vh::e2e::page_helpers;
using vh::e2e::Rect;
using vh::e2e::run_window;
using vh::e2e::text;
using vh::test::TempDir;

// Three lines with no newline at the end. The page script waits for the "h" bind to reach the
// store, and the checks want both binds in the written block and the crosshair line gone, so all
// three must change together.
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
    // Written before the window starts, since the script's first wait is for the "h" bind set
    // here. The path is kept to read what replaced the file.
    const auto target = home.write(vh::e2e::autoexec_file, old_autoexec);

    const auto run = run_window(home, std::string(page_helpers) + binds_flow, "1920x1080x24", std::chrono::seconds(90));
    // The answer is compared as one JSON text, so the order of the keys in the script's return
    // statement counts. A script that throws prints a scriptError object in its place.
    EXPECT_EQ(
        text(run.result),
        R"({"imported":"Бинды vornik импортированы!","chip":"43 binds · 0 aliases","written":"Бинды применены в CS2!"})")
        << run.process.err;

    const std::string written = vh::test::read_all(target);
    // A backward search from position 0 can match only at position 0, so this asks whether the
    // file starts with the header; a header further down gives npos.
    EXPECT_EQ(written.rfind("// Binds - Varnholt\n// Review this block before writing:", 0), 0u) << written;
    EXPECT_NE(written.find("\n\nbind \"1\" \"slot1\"\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nbind \"a\" \"+left\"\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nbind \"h\" \"+lookatweapon\"\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nbind \"shift\" \"+speed;r_cleardecals\"\n"), std::string::npos) << written;
    // The block replaces the old file and is not added to it: the crosshair setting lives on only
    // in the backup read below.
    EXPECT_EQ(written.find("cl_crosshairsize \"3\""), std::string::npos) << written;
    // Takes what follows the last newline. A file ending in a newline would give an empty string
    // here, so this also pins that the block ends without one.
    EXPECT_EQ(written.substr(written.rfind('\n') + 1), "bind \"z\" \"slot8\"");

    const auto backups = home.path() / "Brenlow/backups";
    ASSERT_TRUE(std::filesystem::is_directory(backups));
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(backups)) {
        ++copies;
        EXPECT_EQ(entry.path().filename().string().rfind("autoexec_", 0), 0u);
        EXPECT_EQ(vh::test::read_all(entry.path()), old_autoexec);
    }
    // The loop checks nothing in an empty folder, so it is the count that proves a copy was made;
    // a second copy would give 2 and fail too.
    EXPECT_EQ(copies, 1);
}

// In each language: the keyboard before and after a key opens the editor; what a
// person would find wrong is listed.
constexpr const char* keyboard_flow = R"(
    const keyboard = () => document.querySelector("[data-keyboard]");
    const frames = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const faults = async () => {
      const found = [];
      const before = keyboard().getBoundingClientRect();
      keyboard().querySelector('[data-key="SPACE"]').click();
      await until("the editor", () => document.querySelector("[data-bind-editor-area] section"));
      await frames();
      const k = keyboard(), box = k.getBoundingClientRect();
      if (Math.abs(box.height - before.height) > 0.5) found.push(`height ${before.height} -> ${box.height}`);
      if (k.scrollHeight > k.clientHeight || box.bottom > innerHeight) found.push(`rows cut at ${box.bottom}`);
      const column = k.parentElement.parentElement.getBoundingClientRect();
      for (const group of k.querySelectorAll("[data-group]")) {
        const r = group.getBoundingClientRect();
        if (r.left < column.left || r.right > column.right || r.right > innerWidth) found.push(`${group.dataset.group} at ${r.right}`);
      }
      const key = k.querySelector('[aria-pressed="true"]').getBoundingClientRect();
      if (key.top < box.top || key.bottom > box.bottom) found.push("the selected key is hidden");
      for (const el of [document.documentElement, document.querySelector("main")])
        if (el.scrollWidth > el.clientWidth) found.push(`${el.tagName} scrolls sideways`);
      return found;
    };
    const result = {};
    for (const [language, other] of [["ru", "EN"], ["en", "RU"]]) {
      const toggle = await until("the language toggle", () => document.querySelector("header button[title]"));
      if (toggle.textContent.trim() !== other) toggle.click();
      await until(language, () => document.querySelector("header button[title]").textContent.trim() === other);
      // Away and back, so the screen starts afresh with no key selected.
      await openScreen("/pros");
      await until("the binds screen left", () => !keyboard());
      await openScreen("/binds");
      await until("the keyboard", keyboard);
      await frames();
      result[language] = await faults();
    }
    return { window: [innerWidth, innerHeight], ...result };
)";

TEST(BindsWindow, TheWholeKeyboardStaysInViewWithTheEditorOpen) {
    // `screen` is the X screen as width x height x colour depth; `window` is the page's inner
    // width and height as JSON text, pasted unchanged into the expected answer.
    struct Case {
        const char* screen;
        const char* window;
    };
    // A 1366×768 screen fits the window to its work area; a large one keeps the default size.
    for (const Case c : {Case{"1366x768x24", "[1318,720]"}, Case{"1920x1080x24", "[1360,860]"}}) {
        TempDir home;
        const auto run = run_window(home, std::string(page_helpers) + keyboard_flow, c.screen);
        // Each language's list must be empty; a fault appears in it as text, such as the height
        // before and after. The small window is 48 pixels short of its screen both ways: 1366 - 48
        // = 1318 and 768 - 48 = 720.
        EXPECT_EQ(text(run.result), std::string(R"({"window":)") + c.window + R"(,"ru":[],"en":[]})")
            << c.screen << run.process.err;
    }
}

// The preset drop-down, empty and with a player chosen, and its open list, each on a screenshot.
std::string drop_down_flow(const std::string& shots) {
    // The folder is pasted into a JavaScript string without escaping, so its path must hold no
    // double quote or backslash. The script returns the field as x, y, width and height, with the
    // window's position added to the page's coordinates because the pictures cover the whole X
    // screen.
    return std::string(page_helpers) + "const shots = \"" + shots + "\";" + R"(
    const shot = (name) => window.__VARNHOLT_HOST__.invoke("e2e_screenshot", { path: shots + "/" + name + ".png" });
    await useRussian();
    await openScreen("/binds");
    const select = await until("the preset list", () => document.querySelector('select[aria-label="Профи-пресеты"]'));
    await drawn();
    await shot("empty");
    choose(select, "vornik");
    await drawn();
    await shot("chosen");
    const r = select.getBoundingClientRect();
    select.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, clientX: r.x + 5, clientY: r.y + 5 }));
    await until("the open list", () => window.__VARNHOLT_HOST__.invoke("e2e_option_list_shown", {}));
    await shot("open");
    const at = await window.__VARNHOLT_HOST__.currentWindow().outerPosition();
    return [Math.round(at.x + r.x), Math.round(at.y + r.y), Math.round(r.width), Math.round(r.height)];
)";
}

TEST(BindsWindow, ThePresetDropDownAndItsListReadLightOnDark) {
    TempDir home;
    const auto run = run_window(home, drop_down_flow(home.str()), "1366x768x24");
    // Must stop the test on failure: the four numbers are read by index below, and a failed script
    // yields an object, not an array.
    ASSERT_TRUE(run.result.is_array() && run.result.as_array().size() == 4) << text(run.result) << run.process.err;
    const auto& box = run.result.as_array();
    const Rect select{static_cast<int>(box[0].as_number()), static_cast<int>(box[1].as_number()),
                      static_cast<int>(box[2].as_number()), static_cast<int>(box[3].as_number())};
    // The field without its edge and the arrow at its right end.
    const Rect field{select.x + 3, select.y + 3, select.width - 36, select.height - 6};
    // Both pictures are measured over the same trimmed area. For a field 240 x 40 at (100, 200)
    // that is 204 x 34 from (103, 203), which leaves out 33 pixels at the right for the arrow.
    for (const char* shot : {"empty", "chosen"}) {
        const auto b = brightness(home.path() / (std::string(shot) + ".png"), field);
        EXPECT_LT(b.mean, 90) << shot << ": a light field";
        // Text covers few of the pixels, so the mean follows the background while the brightest
        // pixel comes from the letters. With a mean of 40, the brightest has to be above 140.
        EXPECT_GT(b.brightest - b.mean, 100) << shot << ": its text does not stand out (" << b.brightest << ")";
    }
    // Under the field: the open list, not the page it covers.
    const Rect list{select.x, select.y + select.height + 4, select.width, 120};
    // The same player is chosen in both pictures, so what differs here is the list itself. At
    // least a quarter of the area must change: for a width of 240, more than 240 * 120 / 4 = 7200
    // pixels.
    EXPECT_GT(changed_pixels(home.path() / "chosen.png", home.path() / "open.png", list), list.width * list.height / 4)
        << "the list did not open";
    // A dark page could meet these limits with the list closed; the count of changed pixels above
    // is what ties them to the list.
    const auto b = brightness(home.path() / "open.png", list);
    EXPECT_LT(b.mean, 90) << "a light list";
    EXPECT_GT(b.brightest - b.mean, 100) << "its choices do not stand out (" << b.brightest << ")";
}

}  // namespace
