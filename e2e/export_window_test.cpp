// The constructor's profile export in the real window: the host saves the page's
// download whole into the player's download folder, never replacing a file, and
// the page says where it went.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "fixture_game.hpp"
#include "json/parse.hpp"
#include "page_helpers.hpp"
#include "support/small_disk.hpp"
#include "support/temp_dir.hpp"
#include "window_run.hpp"

namespace {

using vh::e2e::page_helpers;
using vh::e2e::run_window;
using vh::e2e::text;
using vh::test::TempDir;

// Two exports one after the other; each toast names the file it went to.
constexpr const char* export_flow = R"js(
    await until("the stores", () => localStorage.getItem("crosshair-storage"));
    await useRussian();
    await openScreen("/constructor");
    const saved = () => [...document.querySelectorAll("[data-sonner-toast]")]
      .map((t) => t.textContent).filter((t) => t.startsWith("Профиль экспортирован"));
    for (const count of [1, 2]) {
      (await enabledButton("the export", "Сохранить профиль в файл (.cs2profile.json)")).click();
      await until("the export's toast " + count, () => saved().length >= count, 30000);
    }
    return saved().map((t) => t.slice("Профиль экспортирован".length)).sort();
)js";

TEST(ExportWindow, SavesEachExportWholeIntoTheDownloadFolderUnderAFreeName) {
    TempDir home;
    vh::e2e::install_fixture_game(home);
    // The player's XDG download folder, which does not exist yet.
    home.write("config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Загрузки\"\n");
    std::filesystem::create_directories(home.path() / "tmp");

    const auto run = run_window(home, std::string(page_helpers) + export_flow, "1366x768x24", std::chrono::seconds(90),
                                {"TMPDIR=" + home.str() + "/tmp"});
    const auto folder = home.path() / "Загрузки";
    std::set<std::string> names;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    ASSERT_EQ(names.size(), 2u) << text(run.result) << run.process.err;
    const std::string first = *names.rbegin(), second = *names.begin();  // " (1)" sorts before "."
    EXPECT_TRUE(first.starts_with("quenmar_") && first.ends_with(".cs2profile.json")) << first;
    EXPECT_EQ(second, first.substr(0, first.find('.')) + " (1)" + first.substr(first.find('.')));
    EXPECT_EQ(text(run.result), "[\"" + (folder / second).string() + "\",\"" + (folder / first).string() + "\"]");

    for (const auto& name : names) {
        const auto profile = vh::json::parse(vh::test::read_all(folder / name));
        ASSERT_NE(profile.find("crosshair"), nullptr) << name;
        EXPECT_EQ(text(*profile.find("name")), "\"" + first.substr(0, first.find('.')) + "\"");
    }
    EXPECT_TRUE(std::filesystem::is_empty(home.path() / "tmp")) << "a staging folder was left behind";
}

// Downloads the host cannot save: one the engine ends before it has a place (a made-up blob
// address), which opens no file, and one larger than the disk of its staging folder, whose cause
// is named. Each is told to the page.
TEST(ExportWindow, ADownloadThatCannotBeSavedTellsThePageWhy) {
    // Room for the X server's notes, not for the download.
    vh::test::SmallDisk tmp(256 << 10);
    VH_REQUIRE_SMALL_DISK(tmp);
    TempDir home;
    const auto run = run_window(home, R"js(
        const outcomes = [];
        const next = () => new Promise((resolve) => window.addEventListener("varnholt-download", (e) => {
          outcomes.push(e.detail);
          resolve();
        }, { once: true }));
        const download = (href, name) => {
          const link = document.createElement("a");
          link.href = href;
          link.download = name;
          document.body.appendChild(link);
          link.click();
          link.remove();
        };
        let told = next();
        download("blob:varnholt://localhost/00000000-0000-0000-0000-000000000000", "made-up.json");
        await told;
        told = next();
        download(URL.createObjectURL(new Blob(["x".repeat(1 << 20)])), "big.json");
        await told;
        return outcomes;
    )js",
                                "1366x768x24", std::chrono::seconds(90), {"TMPDIR=" + tmp.at("")});
    ASSERT_TRUE(run.result.is_array()) << text(run.result) << run.process.err;
    ASSERT_EQ(run.result.as_array().size(), 2u) << text(run.result);
    EXPECT_EQ(text(run.result.as_array()[0]), R"({"name":"","error":"The download ended before it could be saved"})");
    EXPECT_EQ(text(run.result.as_array()[1]),
              R"j({"name":"big.json","error":"No space left on device (os error 28)"})j");
}

}  // namespace
