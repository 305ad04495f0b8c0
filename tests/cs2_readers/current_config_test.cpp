/*
 * Checks how raw settings become the structured CurrentConfig, and how files from the game's and
 * the user's cfg folders merge into those settings. The first tests call build_current_config on
 * literal maps; the fixture tests write files into a temporary folder and go through
 * read_game_config. The last one compares the JSON of a whole profile with a stored answer.
 */
#include <gtest/gtest.h>

#include "commands/cs2/current_config.hpp"
#include "json/codec.hpp"
#include "platform/files/files.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace vh::cs2;
using vh::test::TempDir;

TEST(BuildCurrentConfig, RecordsAndBindsFromRaw) {
    const CurrentConfig config = build_current_config({
        {"cl_crosshairsize", "2"},
        {"setting.fullscreen", "1"},
        {"setting.nowindowborder", "0"},
        {"cl_radar_rotate", "true"},
        {"bind_mouse1", "+attack"},
        {"bind_bind_f5", "slot5"},
        {"bind_stra\xC3\x9F"
         "e",
         "x"},
        {"bind_", "empty key"},
        {"binder", "not a bind"},
    });
    EXPECT_EQ(config.crosshair.size, "2");
    EXPECT_EQ(config.crosshair.share_code, std::nullopt);
    EXPECT_EQ(config.video.display_mode, "1");
    EXPECT_EQ(config.video.no_window_border, "0");
    EXPECT_EQ(config.hud.radar_rotate, "true");
    EXPECT_EQ(config.hud.color, std::nullopt);
    // Bind names lose their prefix and turn to upper case, beyond ASCII too: sharp s becomes "SS".
    // The doubled prefix of "bind_bind_f5" goes entirely, a bare "bind_" leaves an empty key, and
    // "binder" lacks the underscore and is no bind.
    EXPECT_EQ(config.binds, (SettingMap{{"MOUSE1", "+attack"}, {"F5", "slot5"}, {"STRASSE", "x"}, {"", "empty key"}}));
    // All nine inputs stay in raw, including those that also filled a record or a bind.
    EXPECT_EQ(config.raw.size(), 9u);
}

// Fixes the JSON shape for no settings: unset fields appear as null rather than being left out,
// and the checked members keep their order.
TEST(BuildCurrentConfig, EmptyAnswerShape) {
    const std::string text = vh::json::to_text(build_current_config({}));
    EXPECT_TRUE(text.starts_with(R"({"crosshair":{"style":null,)")) << text;
    EXPECT_NE(text.find(R"("share_code":null},"binds":{},"video":{"resolution_width":null,)"), std::string::npos);
    EXPECT_TRUE(text.ends_with(R"("radar_rotate":null},"raw":{}})")) << text;
}

class ReadGameConfig : public ::testing::Test {
protected:
    // Must stay declared before cfg and user, whose initialisers call dir.path(); members are
    // initialised in declaration order.
    TempDir dir;
    std::string cfg = (dir.path() / "game/csgo/cfg").string();
    std::string user = (dir.path() / "userdata/1/730/local/cfg").string();
    void put(const std::string& folder, const char* name, std::string_view text) const {
        // Turns the full path back into one relative to the temporary folder before handing it to
        // TempDir's write.
        dir.write((std::filesystem::path(folder) / name).lexically_relative(dir.path()).string(), text);
    }
};

// The crosshair size goes from 5 in config.cfg to 3 in autoexec.cfg to 2 in the user's convars.
// The gap of 1 gives way to -2 from the video file, which shows that file may override settings
// that are not video ones. F1 stays "buy", because "<unbound>" yields no entry and so cannot erase
// the earlier bind.
TEST_F(ReadGameConfig, LaterFilesWin) {
    put(cfg, "config.cfg", "cl_crosshairsize 5\ncl_crosshairgap 1\nbind mouse1 +attack\nbind f1 buy\n");
    put(cfg, "autoexec.cfg", "cl_crosshairsize \"3\"\nbind \"MOUSE1\" \"+attack2\"\n");
    put(user, "cs2_user_convars_0_slot0.vcfg", "\"config\"\n{\n\"convars\"\n{\n\"cl_crosshairsize\" \"2\"\n}\n}\n");
    put(user, "cs2_user_keys_0_slot0.vcfg",
        "\"config\"\n{\n\"bindings\"\n{\n\"MOUSE1\" \"+lookatweapon\"\n\"F1\" \"<unbound>\"\n}\n}\n");
    put(user, "cs2_video.txt", "\"video.cfg\"\n{\n\"setting.defaultres\" \"1280\"\n\"cl_crosshairgap\" \"-2\"\n}\n");

    const CurrentConfig config = read_game_config(cfg, user);
    EXPECT_EQ(config.crosshair.size, "2");
    EXPECT_EQ(config.crosshair.gap, "-2");
    EXPECT_EQ(config.video.resolution_width, "1280");
    EXPECT_EQ(config.binds, (SettingMap{{"MOUSE1", "+lookatweapon"}, {"F1", "buy"}}));
    EXPECT_EQ(config.raw.at("bind_mouse1"), "+lookatweapon");
}

TEST_F(ReadGameConfig, AbsentFilesAndFolders) {
    put(cfg, "config.cfg", "cl_crosshairsize 5\n");
    put(cfg, "autoexec.cfg", "cl_crosshairgap 1\n\xFF\n");  // not UTF-8: the whole file counts as absent
    // The pair stands outside any section, so it adds nothing to the expected map.
    put(user, "cs2_user_convars_0_slot0.vcfg", "\xEF\xBB\xBF\"cl_crosshairstyle\" \"4\"\n");
    // Here the mark precedes only the root block's name, so the setting inside is still read.
    put(user, "cs2_video.txt", "\xEF\xBB\xBF\"video.cfg\"\n{\n\"setting.fullscreen\" \"1\"\n}\n");
    // A folder under the file's name makes the path exist while it cannot be read as a file; the
    // reader is expected to carry on without it.
    std::filesystem::create_directories(std::filesystem::path(user) / "cs2_user_keys_0_slot0.vcfg");  // unreadable

    const CurrentConfig both = read_game_config(cfg, user);
    EXPECT_EQ(both.raw, (SettingMap{{"cl_crosshairsize", "5"}, {"setting.fullscreen", "1"}}));

    // The same setting now sits inside a convars section and is found. Passing no game folder also
    // removes the crosshair size that config.cfg supplied.
    put(user, "cs2_user_convars_0_slot0.vcfg", "x\n{\n\"convars\"\n{\n\"cl_crosshairstyle\" \"4\"\n}\n}\n");
    EXPECT_EQ(read_game_config(std::nullopt, user).raw,
              (SettingMap{{"cl_crosshairstyle", "4"}, {"setting.fullscreen", "1"}}));
    EXPECT_TRUE(read_game_config(std::nullopt, std::nullopt).raw.empty());
    // Folders that do not exist give the same empty result as folders not passed at all.
    EXPECT_TRUE(read_game_config((dir.path() / "missing").string(), (dir.path() / "missing").string()).raw.empty());
}

// The mark becomes part of the first name, so the crosshair size is missing from its record but
// present in raw under the marked name. The second line is unaffected.
TEST_F(ReadGameConfig, ByteOrderMarkStaysOnTheFirstName) {
    put(cfg, "config.cfg",
        "\xEF\xBB\xBF"
        "cl_crosshairsize 5\ncl_crosshairgap 1\n");
    const CurrentConfig config = read_game_config(cfg, std::nullopt);
    EXPECT_EQ(config.crosshair.size, std::nullopt);
    EXPECT_EQ(config.crosshair.gap, "1");
    EXPECT_EQ(config.raw.count("\xEF\xBB\xBF"
                               "cl_crosshairsize"),
              1u);
}

// A real player's profile, whose answer is kept byte for byte: the readers'
// speed-ups must not change a single setting, order or escape.
TEST(ReadGameConfigAnswer, RealProfileGivesTheKeptAnswer) {
    // The macro must expand to a string literal, since it is joined to the next one at compile
    // time.
    const std::string profile = VARNHOLT_BENCH_FIXTURES "/cs2-profile";
    const std::string answer = vh::json::to_text(read_game_config(profile + "/cfg", profile + "/userdata-cfg"));
    EXPECT_EQ(answer, vh::platform::read_file(VARNHOLT_FIXTURES "/cs2-profile/answer.json"));
}

}  // namespace
