#include <gtest/gtest.h>

#include "commands/cs2/launch_options.hpp"

namespace vh::cs2 {
namespace {

// A localconfig.vdf shaped like Steam's, with `game` as the body of the "730" block.
std::string localconfig(const std::string& game, const std::string& apps_name = "apps",
                        const std::string& app_name = "730") {
    return "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{\n"
           "\t\t\t\t\"" + apps_name + "\"\n\t\t\t\t{\n"
           "\t\t\t\t\t\"" + app_name + "\"\n\t\t\t\t\t{\n" + game + "\t\t\t\t\t}\n"
           "\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n";
}

TEST(LaunchOptions, FoundOnlyInTheGameBlockOfApps) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {localconfig("\t\t\t\t\t\t\"LastPlayed\"\t\t\"1700000000\"\n\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-novid -high\"\n"),
         "-novid -high"},
        {localconfig("\t\t\t\t\t\t\"launchoptions\"\t\t\"-a\"\n", "Apps"), "-a"},
        {localconfig("\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-a\"\n", "apps", "0730"), std::nullopt},
        {localconfig("\t\t\t\t\t\t\"cloud\"\n\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-nested\"\n"
                     "\t\t\t\t\t\t}\n"),
         std::nullopt},
        {localconfig("\t\"LaunchOptions\" \"-first\"\n\t\"LaunchOptions\" \"-second\"\n"), "-first"},
        {"\"UserLocalConfigStore\"\n{\n}\n", std::nullopt},
        // An unnamed block inside the game's block closes itself only.
        {localconfig("\t\t\t\t\t\t{\n\t\t\t\t\t\t}\n\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-after\"\n"), "-after"},
    };
    for (const Case& c : cases) EXPECT_EQ(find_launch_options(c.text), c.expected) << c.text;
}

TEST(LaunchOptions, ReplacesTheLastLineKeepingItsIndentation) {
    const std::string before = localconfig("\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-first\"\n  \"LAUNCHOPTIONS\" \"-novid\"\n");
    const std::string after = localconfig("\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-first\"\n  \"LaunchOptions\"\t\t\"+fps_max 0\"\n");
    EXPECT_EQ(with_launch_options(before, "+fps_max 0"), after.substr(0, after.size() - 1));
}

TEST(LaunchOptions, UnnamedBlockDoesNotAddALineOnEachSave) {
    const std::string before = localconfig("\t\t\t\t\t\t{\n\t\t\t\t\t\t}\n");
    std::optional<std::string> once = with_launch_options(before, "-a");
    ASSERT_TRUE(once);
    std::optional<std::string> twice = with_launch_options(*once, "-b");
    ASSERT_TRUE(twice);
    const std::string after = localconfig("\t\t\t\t\t\t{\n\t\t\t\t\t\t}\n\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-b\"\n");
    EXPECT_EQ(*twice, after.substr(0, after.size() - 1));
}

TEST(LaunchOptions, InsertsBeforeTheGameBlocksClose) {
    // A LaunchOptions key of a nested block is no launch-options line.
    const std::string nested = "\t\t\t\t\t\t\"cloud\"\n\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\"LaunchOptions\"\t\t\"x\"\n\t\t\t\t\t\t}\n";
    const std::string before = localconfig(nested);
    const std::string after = localconfig(nested + "\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-novid\"\n");
    EXPECT_EQ(with_launch_options(before, "-novid"), after.substr(0, after.size() - 1));

    // Line ends become LF, with none after the last line.
    EXPECT_EQ(with_launch_options("\"apps\"\r\n{\r\n\"730\"\r\n{\r\n}\r\n}\r\n", "-x"),
              "\"apps\"\n{\n\"730\"\n{\n\t\"LaunchOptions\"\t\t\"-x\"\n}\n}");
    EXPECT_FALSE(with_launch_options(localconfig("", "apps", "0730"), "-x"));
}

TEST(LaunchOptions, TextsSteamCannotStoreAreRecognised) {
    for (const char* bad : {"-novid \"x\"", "-high \\", "a\nb", "a\rb", "a\tb", "\x7f", "\xc2\x85"})
        EXPECT_TRUE(launch_options_unstorable(bad)) << bad;
    for (const char* good : {"", "-novid -high +exec cfg/a.cfg", "-язык", "\xc2\xa0"})
        EXPECT_FALSE(launch_options_unstorable(good)) << good;
}

}  // namespace
}  // namespace vh::cs2
