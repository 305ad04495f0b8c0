// The two commands end to end, on Steam trees laid out under a temporary HOME.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "json/parse.hpp"
#include "steam_tree.hpp"
#include "support/harness.hpp"

namespace {

using namespace vh::test;

// HOME points into the temporary tree, so the Steam roots looked up below it are the ones a test
// has built.
HarnessOptions home(const TempDir& dir) { return {{{"HOME", dir.str()}}, ""}; }

TEST(DetectCs2Harness, EmptyHome) {
    TempDir dir;
    // An absent overridePath and a null one must both mean automatic detection.
    for (const char* args : {"{}", R"({"overridePath":null})"}) {
        const auto run = invoke("detect_cs2", args, home(dir));
        EXPECT_EQ(run.exit_code, 0);
        // Finding nothing is a normal answer with exit code 0. Comparing the whole text also fixes
        // the order of the keys and that unknown values are written as null, not left out.
        EXPECT_EQ(run.out, R"({"found":false,"install_path":null,"cfg_path":null,"userdata_cfg_path":null,)"
                           R"("steam_id":null,"steam_profiles":[]})");
    }
}

TEST(DetectCs2Harness, ChosenFolderWithoutExecutable) {
    TempDir dir;
    // The folder is named exactly as passed: doubled and trailing separators kept, and
    // also when it is too long to name a file.
    for (const std::string& folder : {dir.str() + "//games/", std::string(), dir.str() + std::string(5000, 'x')}) {
        // The folder is pasted into the JSON unescaped, so it must hold no quote or backslash. An
        // empty string still counts as a chosen folder: it fails here and does not fall back to
        // automatic detection as null does.
        const auto run = invoke("detect_cs2", R"({"overridePath":")" + folder + R"("})", home(dir));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.out, "\"cs2.exe не найден в указанной папке: " + folder + "\"");
    }
}

// Steam laid out as on Linux, with ~/.steam/steam a link to the real root; the
// game in a second library, two users; then the configuration of the newer one.
TEST(DetectCs2Harness, LinuxSteamTreeThenReadConfig) {
    // The first two layouts are reached with the link in place, the third without it. In the
    // linked ones the answer must spell out the target, not ~/.steam/steam.
    const struct {
        const char* real_root;  // relative to HOME
        const char* shown_root;  // the root as the answer names it (a link's target)
        bool linked;  // ~/.steam/steam links to the real root
    } layouts[] = {
        {".local/share/Steam", ".local/share/Steam", true},
        {".steam/debian-installation", ".steam/debian-installation", true},
        {".var/app/com.valvesoftware.Steam/.local/share/Steam", ".var/app/com.valvesoftware.Steam/.local/share/Steam",
         false},
    };
    for (const auto& layout : layouts) {
        TempDir dir;
        const std::string root = dir.str() + "/" + layout.real_root;
        const std::string shown = dir.str() + "/" + layout.shown_root;
        const auto game = make_game(dir, "games/SteamLibrary");
        // Neither entry has an apps list and no manifest is written, so the game must be found by
        // its folder, which exists in the second library only.
        dir.write(std::string(layout.real_root) + "/steamapps/libraryfolders.vdf",
                  "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + root +
                      "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + dir.str() + "/games/SteamLibrary\"\n\t}\n}\n");
        if (layout.linked) {
            // In the Debian layout .steam already exists, because the root lies inside it;
            // create_directories accepts that.
            std::filesystem::create_directories(dir.path() / ".steam");
            std::filesystem::create_directory_symlink(root, dir.path() / ".steam/steam");
        }
        const auto older = make_user(dir, layout.real_root, "1001");
        const auto newer = make_user(dir, layout.real_root, "2002");
        // The older user is stamped 1700000000 and the newer 1710000000. The older one is also
        // created first and has the smaller id, so an answer in either of those orders would fail
        // below.
        make_timed_file(dir, older, "cs2_video.txt", 1'700'000'000);
        dir.write((newer / "cs2_user_convars_0_slot0.vcfg").lexically_relative(dir.path()).string(),
                  "\"config\"\n{\n\t\"convars\"\n\t{\n\t\t\"cl_crosshairsize\"\t\t\"2\"\n\t}\n}\n");
        // The time is set after the write, since writing the file again would replace it with the
        // current time.
        set_mtime(newer / "cs2_user_convars_0_slot0.vcfg", 1'710'000'000);
        // This file gives the crosshair size as 3 while the user's convars say 2, which lets the
        // second command show which source wins.
        dir.write((game / "game/csgo/cfg/autoexec.cfg").lexically_relative(dir.path()).string(),
                  "cl_crosshairsize 3\nbind \"MOUSE1\" \"+attack\"\n");

        const std::string user_cfg = shown + "/userdata/2002/730/local/cfg";
        const std::string game_cfg = game.string() + "/game/csgo/cfg";
        const auto run = invoke("detect_cs2", "{}", home(dir));
        // The top-level steam_id and userdata_cfg_path repeat the first profile, the one with the
        // latest settings file.
        EXPECT_EQ(run.out, R"({"found":true,"install_path":")" + game.string() + R"(","cfg_path":")" + game_cfg +
                               R"(","userdata_cfg_path":")" + user_cfg +
                               R"(","steam_id":"2002","steam_profiles":[{"steam_id":"2002","userdata_cfg_path":")" +
                               user_cfg + R"(","last_modified_unix":1710000000},{"steam_id":"1001",)" +
                               R"("userdata_cfg_path":")" + shown + R"(/userdata/1001/730/local/cfg",)" +
                               R"("last_modified_unix":1700000000}]})");

        // The two folders passed here are the ones the first answer named, so this follows the
        // same path a caller takes from detection to reading.
        const auto config = invoke("read_current_config",
                                   R"({"cfgPath":")" + game_cfg + R"(","userdataCfgPath":")" + user_cfg + R"("})");
        EXPECT_EQ(config.exit_code, 0);
        const auto answer = vh::json::parse(config.out);
        // The profile's 2 wins over the 3 from autoexec.cfg.
        EXPECT_EQ(answer.find("crosshair")->find("size")->as_string(), "2");
        EXPECT_EQ(answer.find("binds")->find("MOUSE1")->as_string(), "+attack");
        const auto& raw = answer.find("raw")->as_object();
        // Three settings were written but two names remain, because cl_crosshairsize appears in
        // both files. In raw a bind is stored as "bind_" plus the key in lower case, while binds
        // keeps MOUSE1 as written.
        EXPECT_EQ(raw.size(), 2u);
        EXPECT_EQ(answer.find("raw")->find("cl_crosshairsize")->as_string(), "2");
        EXPECT_EQ(answer.find("raw")->find("bind_mouse1")->as_string(), "+attack");
    }
}

// Every way Steam is installed on Linux, and the homes players leave behind:
// detection finds the root and the library Steam uses, and the launch options
// are saved in the root's localconfig.vdf, as the page derives it from the
// profile's folder.
TEST(DetectCs2Harness, SteamHomes) {
    // These roots are relative to HOME; each use puts the temporary folder in front.
    const std::string native = ".local/share/Steam", debian = ".steam/debian-installation",
                      flatpak = ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                      snap = "snap/steam/common/.local/share/Steam";
    // Writes libraryfolders.vdf under the given root, with one numbered entry per pair. The flag
    // says whether the entry lists app 730; when it is false the apps block is still written, but
    // empty.
    const auto library_list = [](const TempDir& dir, const std::string& root,
                                 const std::vector<std::pair<std::string, bool>>& libraries) {
        std::string text = "\"libraryfolders\"\n{\n";
        for (std::size_t i = 0; i < libraries.size(); ++i) {
            text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + dir.str() + "/" + libraries[i].first +
                    "\"\n";
            text += "\t\t\"apps\"\n\t\t{\n" + std::string(libraries[i].second ? "\t\t\t\"730\"\t\t\"1\"\n" : "") +
                    "\t\t}\n\t}\n";
        }
        dir.write(root + "/steamapps/libraryfolders.vdf", text + "}\n");
    };
    // The target is stored as given and need not exist. A relative one is resolved from the folder
    // holding the link, so "../games/Steam" at .steam/root leads to games/Steam under HOME.
    const auto link = [](const TempDir& dir, const std::string& at, const std::string& target) {
        std::filesystem::create_directories((dir.path() / at).parent_path());
        std::filesystem::create_directory_symlink(target, dir.path() / at);
    };
    // Each build step lays down only what is special to its case. The loop then adds the game in
    // library and user 77 in root, so a build that makes either elsewhere is setting up a rival
    // that must lose.
    const struct {
        const char* name;
        std::function<void(const TempDir&)> build;
        std::string root;  // where the profiles are found
        std::string library;  // where the game is found
    } homes[] = {
        {"native", [&](const TempDir& d) { link(d, ".steam/steam", d.str() + "/" + native); }, native, native},
        {"Debian's package beside a stray empty root",
         [&](const TempDir& d) {
             // This root exists but has neither steamapps nor userdata, so it must not hide the
             // Debian one.
             std::filesystem::create_directories(d.path() / native);
             link(d, ".steam/steam", d.str() + "/" + debian);
             link(d, ".steam/root", d.str() + "/" + debian);
         },
         debian, debian},
        {"moved to Flatpak: the old link dangles, the old root holds logs only",
         [&](const TempDir& d) {
             // Nothing creates .steam-old, so the link leads nowhere and the search has to go on
             // past it.
             link(d, ".steam/steam", d.str() + "/.steam-old");
             std::filesystem::create_directories(d.path() / native / "logs");
         },
         flatpak, flatpak},
        {"moved to Flatpak, the old install left whole: the one Steam ran from last",
         [&](const TempDir& d) {
             link(d, ".steam/steam", d.str() + "/" + native);
             make_game(d, native);
             make_user(d, native, "77");
             // Both installs hold the game and user 77, so the time of last use has to decide: the
             // Flatpak's steam.pid at 1700000000 beats the native registry.vdf at 1600000000.
             set_mtime(d.write(".steam/registry.vdf", ""), 1'600'000'000);
             set_mtime(d.write(".var/app/com.valvesoftware.Steam/.steam/steam.pid", "1\n"), 1'700'000'000);
         },
         flatpak, flatpak},
        {"back to the native install after a try of Snap",
         [&](const TempDir& d) {
             make_game(d, snap);
             // The same contest with the roles swapped: now the native steam.pid is newer than
             // Snap's registry.vdf, so a fixed preference for either kind of install could not
             // pass both cases.
             set_mtime(d.write("snap/steam/common/.steam/registry.vdf", ""), 1'600'000'000);
             set_mtime(d.write(".steam/steam.pid", "1\n"), 1'700'000'000);
         },
         native, native},
        {"Snap", [](const TempDir&) {}, snap, snap},
        {"~/.steam/root to a folder of the player's, relative",
         [&](const TempDir& d) { link(d, ".steam/root", "../games/Steam"); }, "games/Steam", "games/Steam"},
        {"a second library listing the game",
         [&](const TempDir& d) {
             library_list(d, native, {{native, false}, {"mnt/ssd/SteamLibrary", true}});
         },
         native, "mnt/ssd/SteamLibrary"},
        {"a leftover folder in the root, the game in the second library",
         [&](const TempDir& d) {
             // The root comes first in the list and has a game folder, yet its entry does not list
             // 730. The second entry does, and that must outweigh the folder.
             make_game(d, native);
             library_list(d, native, {{native, false}, {"mnt/ssd/SteamLibrary", true}});
         },
         native, "mnt/ssd/SteamLibrary"},
        {"the game on a card, known by its manifest, a leftover folder in the root",
         [&](const TempDir& d) {
             make_game(d, native);
             std::filesystem::create_directories(d.path() / native / "steamapps/common");
             // Here neither entry lists the game, so the manifest written next is what sets the
             // card apart from the root, where a game folder exists without one.
             library_list(d, native, {{native, false}, {"run/media/deck/mmcblk0p1", false}});
             d.write("run/media/deck/mmcblk0p1/steamapps/appmanifest_730.acf", "\"AppState\"\n{\n}\n");
         },
         native, "run/media/deck/mmcblk0p1"},
    };
    for (const auto& home_case : homes) {
        // Names the case in each failure message, since the checks below are shared by all the
        // homes.
        SCOPED_TRACE(home_case.name);
        TempDir dir;
        home_case.build(dir);
        const auto game = make_game(dir, home_case.library);
        make_user(dir, home_case.root, "77");
        // The 730 block starts out empty, so the options read back at the end can only come from
        // the set command.
        dir.write(
            home_case.root + "/userdata/77/config/localconfig.vdf",
            "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{\n"
            "\t\t\t\t\"apps\"\n\t\t\t\t{\n\t\t\t\t\t\"730\"\n\t\t\t\t\t{\n\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n");

        const auto run = invoke("detect_cs2", "{}", home(dir));
        const auto answer = vh::json::parse(run.out);
        // The comparison is by file identity, not by spelling, because the answer may reach the
        // same folder through a link or through its target.
        EXPECT_TRUE(std::filesystem::equivalent(answer.find("install_path")->as_string(), game));
        const std::string user_cfg = answer.find("userdata_cfg_path")->as_string();
        const std::string tail = "/userdata/77/730/local/cfg";
        // The next step cuts this tail off by length, so a path without it must stop the test
        // here; a shorter path would make the subtraction wrap.
        ASSERT_TRUE(user_cfg.ends_with(tail)) << user_cfg;
        const std::string root = user_cfg.substr(0, user_cfg.size() - tail.size());
        EXPECT_TRUE(std::filesystem::equivalent(root, dir.path() / home_case.root)) << root;

        // The object is left open on purpose: the set call appends its options and a brace, the
        // get call just the brace.
        const std::string ids = R"({"steamPath":")" + root + R"(","steamId":"77")";
        EXPECT_EQ(invoke("set_cs2_launch_options", ids + R"(,"options":"-novid"})", home(dir)).out, "null");
        // Reading back in a second run shows that the options reached the file under the detected
        // root.
        EXPECT_EQ(invoke("get_cs2_launch_options", ids + "}", home(dir)).out, R"("-novid")");
    }
}

}  // namespace
