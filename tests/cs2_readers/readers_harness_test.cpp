// The two commands end to end, on Steam trees laid out under a temporary HOME.
#include <gtest/gtest.h>

#include "json/parse.hpp"
#include "steam_tree.hpp"
#include "support/harness.hpp"

namespace {

using namespace vh::test;

HarnessOptions home(const TempDir& dir) { return {{{"HOME", dir.str()}}, ""}; }

TEST(DetectCs2Harness, EmptyHome) {
    TempDir dir;
    for (const char* args : {"{}", R"({"overridePath":null})"}) {
        const auto run = invoke("detect_cs2", args, home(dir));
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.out,
                  R"({"found":false,"install_path":null,"cfg_path":null,"userdata_cfg_path":null,)"
                  R"("steam_id":null,"steam_profiles":[]})");
    }
}

TEST(DetectCs2Harness, ChosenFolderWithoutExecutable) {
    TempDir dir;
    // The folder is named exactly as passed: doubled and trailing separators kept.
    for (const std::string& folder : {dir.str() + "//games/", std::string()}) {
        const auto run = invoke("detect_cs2", R"({"overridePath":")" + folder + R"("})", home(dir));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.out, "\"cs2.exe не найден в указанной папке: " + folder + "\"");
    }
}

// Steam laid out as on Linux, with ~/.steam/steam a link to the real root; the
// game in a second library, two users; then the configuration of the newer one.
TEST(DetectCs2Harness, LinuxSteamTreeThenReadConfig) {
    const struct {
        const char* real_root;   // relative to HOME
        const char* shown_root;  // the root as the answer names it
        bool linked;             // ~/.steam/steam links to the real root
    } layouts[] = {
        {".local/share/Steam", ".local/share/Steam", true},
        {".steam/debian-installation", ".steam/steam", true},
        {".var/app/com.valvesoftware.Steam/.local/share/Steam", ".var/app/com.valvesoftware.Steam/.local/share/Steam",
         false},
    };
    for (const auto& layout : layouts) {
        TempDir dir;
        const std::string root = dir.str() + "/" + layout.real_root;
        const std::string shown = dir.str() + "/" + layout.shown_root;
        const auto game = make_game(dir, "games/SteamLibrary");
        dir.write(std::string(layout.real_root) + "/steamapps/libraryfolders.vdf",
                  "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + root +
                      "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + dir.str() +
                      "/games/SteamLibrary\"\n\t}\n}\n");
        if (layout.linked) {
            std::filesystem::create_directories(dir.path() / ".steam");
            std::filesystem::create_directory_symlink(root, dir.path() / ".steam/steam");
        }
        const auto older = make_user(dir, layout.real_root, "1001");
        const auto newer = make_user(dir, layout.real_root, "2002");
        make_timed_file(dir, older, "cs2_video.txt", 1'700'000'000);
        dir.write((newer / "cs2_user_convars_0_slot0.vcfg").lexically_relative(dir.path()).string(),
                  "\"config\"\n{\n\t\"convars\"\n\t{\n\t\t\"cl_crosshairsize\"\t\t\"2\"\n\t}\n}\n");
        set_mtime(newer / "cs2_user_convars_0_slot0.vcfg", 1'710'000'000);
        dir.write((game / "game/csgo/cfg/autoexec.cfg").lexically_relative(dir.path()).string(),
                  "cl_crosshairsize 3\nbind \"MOUSE1\" \"+attack\"\n");

        const std::string user_cfg = shown + "/userdata/2002/730/local/cfg";
        const std::string game_cfg = game.string() + "/game/csgo/cfg";
        const auto run = invoke("detect_cs2", "{}", home(dir));
        EXPECT_EQ(run.out, R"({"found":true,"install_path":")" + game.string() + R"(","cfg_path":")" + game_cfg +
                               R"(","userdata_cfg_path":")" + user_cfg +
                               R"(","steam_id":"2002","steam_profiles":[{"steam_id":"2002","userdata_cfg_path":")" +
                               user_cfg + R"(","last_modified_unix":1710000000},{"steam_id":"1001",)" +
                               R"("userdata_cfg_path":")" + shown + R"(/userdata/1001/730/local/cfg",)" +
                               R"("last_modified_unix":1700000000}]})");

        const auto config = invoke(
            "read_current_config", R"({"cfgPath":")" + game_cfg + R"(","userdataCfgPath":")" + user_cfg + R"("})");
        EXPECT_EQ(config.exit_code, 0);
        const auto answer = vh::json::parse(config.out);
        EXPECT_EQ(answer.find("crosshair")->find("size")->as_string(), "2");
        EXPECT_EQ(answer.find("binds")->find("MOUSE1")->as_string(), "+attack");
        const auto& raw = answer.find("raw")->as_object();
        EXPECT_EQ(raw.size(), 2u);
        EXPECT_EQ(answer.find("raw")->find("cl_crosshairsize")->as_string(), "2");
        EXPECT_EQ(answer.find("raw")->find("bind_mouse1")->as_string(), "+attack");
    }
}

}  // namespace
