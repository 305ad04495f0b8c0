// The constructor's video tab in the real window on a fixture game tree: change the
// resolution and the shadows, write, and find the game's video file merged with the
// copy of the old one beside it.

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

// As the game writes it: another header name, a comment, the refresh rate as a fraction.
constexpr const char* old_video =
    "\"VideoConfig\"\n"
    "{\n"
    "\t// written by the game\n"
    "\t\"Version\"\t\t\"16\"\n"
    "\t\"setting.defaultres\"\t\t\"2560\"\n"
    "\t\"setting.defaultresheight\"\t\t\"1440\"\n"
    "\t\"setting.refreshrate_numerator\"\t\t\"74924\"\n"
    "\t\"setting.refreshrate_denominator\"\t\t\"1000\"\n"
    "\t\"setting.videocfg_shadow_quality\"\t\t\"0\"\n"
    "\t\"setting.monitor_index\"\t\t\"1\"\n"
    "}\n";

// Opens the video tab, picks a resolution preset and a shadow level, and writes.
constexpr const char* video_flow = R"js(
    await until("the game's video settings in the store",
      () => localStorage.getItem("game-settings-storage-v3")?.includes('"resWidth":2560'));
    await useRussian();
    await openScreen("/constructor");
    (await until("the video tab", () => [...document.querySelectorAll('[role="tab"]')]
      .find((t) => t.textContent.trim() === "Видео"))).click();
    (await until("the 4:3 preset", () => button("1280×960 (4:3)"))).click();
    const shadows = await until("the shadow levels", () => document.querySelector('[role="group"][aria-label="Тени"]'));
    [...shadows.querySelectorAll("button")].find((b) => b.getAttribute("aria-label") === "Высоко").click();
    const resolution = await until("the summary", () => {
      const shown = [...document.querySelectorAll("dt")].find((d) => d.textContent === "Разрешение")?.nextElementSibling;
      return shown?.textContent.includes("1280") && shown.textContent;
    });
    (await enabledButton("the game found", "Записать в cs2_video.txt")).click();
    return { toast: await toast("Видео настройки записаны"), resolution };
)js";

TEST(VideoWindow, WritesTheChosenVideoSettingsIntoTheGameAndKeepsTheOldFile) {
    TempDir home;
    install_fixture_game(home);
    home.write(vh::e2e::autoexec_file, "cl_crosshairsize \"3\"");
    const auto target = home.write(vh::e2e::profile_cfg_folder + "/cs2_video.txt", old_video);

    const auto run = run_window(home, std::string(page_helpers) + video_flow, "1920x1080x24", std::chrono::seconds(90));
    const std::string toast = "Видео настройки записаны → " + target.string();
    // The fraction 74924 / 1000 reads as 75 Hz.
    EXPECT_EQ(text(run.result), R"({"toast":")" + toast + R"(","resolution":"1280×960 @ 75Hz"})") << run.process.err;

    EXPECT_EQ(vh::test::read_all(target.string() + ".bak"), old_video);
    const std::string written = vh::test::read_all(target);
    const auto pair = [](const std::string& name, const std::string& value) {
        return "\t\"" + name + "\"\t\t\"" + value + "\"\n";
    };
    EXPECT_EQ(written.rfind("\"video.cfg\"\n{\n", 0), 0u) << written;
    EXPECT_EQ(written.find("//"), std::string::npos) << written;
    // The game's own settings keep their places; the rest follow in the writer's order.
    const std::string kept = pair("Version", "16") + pair("setting.defaultres", "1280") +
                             pair("setting.defaultresheight", "960") + pair("setting.refreshrate_numerator", "75") +
                             pair("setting.refreshrate_denominator", "1") +
                             pair("setting.videocfg_shadow_quality", "3") + pair("setting.monitor_index", "1");
    EXPECT_NE(written.find(kept), std::string::npos) << written;
    for (const auto& [name, value] : {std::pair{"setting.aspectratiomode", "0"},
                                      {"setting.videocfg_dynamic_shadows", "3"},
                                      {"setting.fullscreen", "0"},
                                      {"setting.r_low_latency", "1"},
                                      {"setting.r_csgo_cmaa_enable", "0"},
                                      {"setting.high_dpi", "0"}}) {
        EXPECT_NE(written.find(pair(name, value)), std::string::npos) << name << "\n" << written;
    }
    EXPECT_EQ(written.back(), '}');
}

}  // namespace
