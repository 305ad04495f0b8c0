#include <gtest/gtest.h>

#include "commands/cs2/detection.hpp"
#include "commands/cs2/steam_profiles.hpp"
#include "platform/paths.hpp"
#include "steam_tree.hpp"

namespace {

using namespace vh::cs2;
using namespace vh::test;

std::vector<std::string> ids(const std::vector<SteamProfile>& profiles) {
    std::vector<std::string> out;
    for (const auto& p : profiles) out.push_back(p.steam_id);
    return out;
}

TEST(ParentPath, Cases) {
    const struct {
        const char* path;
        std::optional<std::string> parent;
    } cases[] = {
        {"/a/b", "/a"},      {"/a/b/", "/a"},    {"/a//b", "/a"},     {"/a", "/"},  {"//a", "/"},
        {"/", std::nullopt}, {"", std::nullopt}, {"a", std::nullopt}, {"a/b", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(vh::platform::parent_path(c.path), c.parent) << c.path;
}

TEST(SortProfiles, NewestFirstThenUntimedInByteOrder) {
    std::vector<SteamProfile> profiles = {
        {"200", "", std::nullopt},
        {"5", "", 10},
        {"1000", "", std::nullopt},
        {"7", "", 30},
        {"30", "", 10},
        {"3", "", 10},
        {"0", "", 0},
    };
    sort_profiles(profiles);
    EXPECT_EQ(ids(profiles), (std::vector<std::string>{"7", "3", "30", "5", "0", "1000", "200"}));
}

TEST(ScanSteamProfiles, UsersWithACfgFolder) {
    TempDir dir;
    const auto older = make_user(dir, "Steam", "111");
    const auto newer = make_user(dir, "Steam", "222");
    make_user(dir, "Steam", "untimed");
    make_timed_file(dir, older, "cs2_video.txt", 1'700'000'000);
    make_timed_file(dir, newer, "cs2_user_keys_0_slot0.vcfg", 1'600'000'000);
    make_timed_file(dir, newer, "cs2_user_convars_0_slot0.vcfg", 1'750'000'000);
    make_timed_file(dir, newer, "autoexec.cfg", 1'800'000'000);  // not one of the three timed files
    const auto before_1970 = make_user(dir, "Steam", "333");
    make_timed_file(dir, before_1970, "cs2_video.txt", -5);
    std::filesystem::create_directories(dir.path() / "Steam/userdata/444/730/local");  // no cfg below
    dir.write("Steam/userdata/notes.txt", "");
    make_user(dir, "Steam", "\xFF");  // a folder name that is not UTF-8 is answered with U+FFFD

    const auto profiles = scan_steam_profiles((dir.path() / "Steam").string());
    EXPECT_EQ(ids(profiles), (std::vector<std::string>{"222", "111", "333", "untimed", "\xEF\xBF\xBD"}));
    EXPECT_EQ(profiles[4].userdata_cfg_path, dir.str() + "/Steam/userdata/\xEF\xBF\xBD/730/local/cfg");
    EXPECT_EQ(profiles[0].last_modified_unix, 1'750'000'000u);
    EXPECT_EQ(profiles[0].userdata_cfg_path, newer.string());
    EXPECT_EQ(profiles[2].last_modified_unix, std::nullopt);
    EXPECT_TRUE(scan_steam_profiles((dir.path() / "nowhere").string()).empty());
}

TEST(DetectAutomatic, RootLibrariesAndProfiles) {
    TempDir dir;
    const std::string root = (dir.path() / "home/.local/share/Steam").string();
    const std::string missing = (dir.path() / "missing").string();
    std::filesystem::create_directories(root);
    make_user(dir, "home/.local/share/Steam", "42");

    // No game anywhere: profiles still come from the root.
    Cs2Installation none = detect_automatic({missing, root});
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.install_path, std::nullopt);
    EXPECT_EQ(none.steam_id, "42");
    EXPECT_EQ(none.userdata_cfg_path, root + "/userdata/42/730/local/cfg");

    // The game in the second library, named with a doubled separator that is kept.
    make_game(dir, "lib2");
    const std::string lib2 = dir.str() + "//lib2";
    dir.write("home/.local/share/Steam/steamapps/libraryfolders.vdf", "\"libraryfolders\"\n{\n\"0\"\n{\n\"path\" \"" +
                                                                          root + "\"\n}\n\"1\"\n{\n\"path\" \"" + lib2 +
                                                                          "\"\n\"apps\"\n{\n\"730\" \"1\"\n}\n}\n}\n");
    Cs2Installation second = detect_automatic({missing, root});
    EXPECT_TRUE(second.found);
    EXPECT_EQ(second.install_path, lib2 + "/steamapps/common/" + game_dir_name);
    EXPECT_EQ(second.cfg_path, lib2 + "/steamapps/common/" + game_dir_name + "/game/csgo/cfg");

    // A game folder under the root that Steam does not list is one left behind;
    // with its manifest it is the game Steam runs.
    make_game(dir, "home/.local/share/Steam");
    EXPECT_EQ(detect_automatic({root}).install_path, lib2 + "/steamapps/common/" + game_dir_name);
    dir.write("home/.local/share/Steam/steamapps/appmanifest_730.acf", "\"AppState\"\n{\n}\n");
    EXPECT_EQ(detect_automatic({root}).install_path, root + "/steamapps/common/" + game_dir_name);

    EXPECT_FALSE(detect_automatic({missing}).found);
    // A candidate with neither steamapps nor userdata does not hide the root after it.
    std::filesystem::create_directories(dir.path() / "stray/logs");
    EXPECT_EQ(detect_automatic({(dir.path() / "stray").string(), root}).steam_id, "42");
    EXPECT_TRUE(detect_automatic({}).steam_profiles.empty());
}

TEST(DetectAutomatic, LibraryListNotUtf8GivesNoLibraries) {
    TempDir dir;
    make_game(dir, "lib2");
    dir.write("Steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\"1\" \"" + dir.str() + "/lib2\"\n\"x\" \"\xC0\xAF\"\n}\n");
    EXPECT_FALSE(detect_automatic({(dir.path() / "Steam").string()}).found);
}

TEST(DetectInFolder, ExecutableAndWalkUp) {
    TempDir dir;
    // Steam's own library: the root is met in the fourth pass.
    const auto in_root = make_game(dir, "Steam");
    make_user(dir, "Steam", "1");
    const auto answer = detect_in_folder(in_root.string() + "/");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->install_path, in_root.string() + "/");
    EXPECT_EQ(answer->cfg_path, in_root.string() + "/game/csgo/cfg");
    EXPECT_EQ(answer->steam_id, "1");

    // A second library beside the Steam folder: found through "<parent>/Steam/userdata".
    const auto beside = make_game(dir, "SteamLibrary");
    EXPECT_EQ(detect_in_folder(beside.string())->steam_id, "1");
    EXPECT_EQ(find_steam_root_above(beside.string()), (dir.path() / "Steam").string());

    // A library with no Steam on the way up (and the Windows executable only).
    dir.write("far/a/b/c/d/games/steamapps/common/cs/game/bin/win64/cs2.exe", "");
    make_user(dir, "far", "9");  // seven passes away: out of reach
    const auto far = detect_in_folder((dir.path() / "far/a/b/c/d/games/steamapps/common/cs").string());
    ASSERT_TRUE(far);
    EXPECT_TRUE(far->found);
    EXPECT_TRUE(far->steam_profiles.empty());
    EXPECT_EQ(far->steam_id, std::nullopt);

    EXPECT_FALSE(detect_in_folder((dir.path() / "Steam").string()));
    std::filesystem::create_directories(dir.path() / "nobin/game/bin/linuxsteamrt64");
    EXPECT_FALSE(detect_in_folder((dir.path() / "nobin").string()));
}

}  // namespace
