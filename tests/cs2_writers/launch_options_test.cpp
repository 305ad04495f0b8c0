/*
 * Checks the text functions behind the launch-options commands on strings alone, without files or
 * processes. Reading walks the blocks down to the game's own and returns the first value there
 * with its escapes undone. Writing returns a whole new text in which the last such line is
 * replaced, or a line is added when there is none, and returns nothing when the game's block is
 * missing. The tokenizer and the escaping are tested apart, as is the cloud switch, which looks up
 * the same game block by looser rules.
 */
#include <gtest/gtest.h>

#include "commands/cs2/launch_options.hpp"
#include "commands/cs2/quoted_tokens.hpp"

namespace vh::cs2 {
namespace {

// A localconfig.vdf shaped like Steam's, with `game` as the body of the "730" block.
std::string localconfig(const std::string& game, const std::string& apps_name = "apps",
                        const std::string& app_name = "730") {
    // The body goes in unchanged, so it must bring its own tabs and line ends. The two names can
    // be varied to test how block names are matched.
    return "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{\n"
           "\t\t\t\t\"" +
           apps_name +
           "\"\n\t\t\t\t{\n"
           "\t\t\t\t\t\"" +
           app_name + "\"\n\t\t\t\t\t{\n" + game +
           "\t\t\t\t\t}\n"
           "\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n";
}

// Steam keeps a game's controller override in a root-level "apps" > "730"
// block, after the Software block.
std::string with_controller_block(std::string file) {
    // The last brace of the file closes the root, so the new block becomes the root's last child,
    // after Software.
    file.insert(file.rfind('}'),
                "\t\"apps\"\n\t{\n\t\t\"730\"\n\t\t{\n\t\t\t\"SteamControllerRumbleIntensity\"\t\t\"320\"\n"
                "\t\t}\n\t}\n");
    return file;
}

// Ends where the value begins; each test adds the quoted value and the line end. Its six tabs are
// the depth of a key in the block that localconfig() builds.
const std::string options_line = "\t\t\t\t\t\t\"LaunchOptions\"\t\t";

// Names match whatever their case, as "launchoptions" under "Apps" shows, but as text and not as
// numbers: "0730" is another block. A key one level deeper does not count, and of two lines the
// first is read.
TEST(LaunchOptions, FoundOnlyInSteamsGameBlock) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {localconfig("\t\t\t\t\t\t\"LastPlayed\"\t\t\"1700000000\"\n" + options_line + "\"-novid -high\"\n"),
         "-novid -high"},
        {localconfig("\t\t\t\t\t\t\"launchoptions\"\t\t\"-a\"\n", "Apps"), "-a"},
        {localconfig(options_line + "\"-a\"\n", "apps", "0730"), std::nullopt},
        {localconfig("\t\t\t\t\t\t\"cloud\"\n\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-nested\"\n"
                     "\t\t\t\t\t\t}\n"),
         std::nullopt},
        {localconfig("\t\"LaunchOptions\" \"-first\"\n\t\"LaunchOptions\" \"-second\"\n"), "-first"},
        {"\"UserLocalConfigStore\"\n{\n}\n", std::nullopt},
        // An unnamed block inside the game's block closes itself only.
        {localconfig("\t\t\t\t\t\t{\n\t\t\t\t\t\t}\n" + options_line + "\"-after\"\n"), "-after"},
        // Steam's escapes are undone; an emptied value is a value.
        {localconfig(options_line + R"("LD_PRELOAD=\"\" gamemoderun %command% -novid")"
                                    "\n"),
         R"(LD_PRELOAD="" gamemoderun %command% -novid)"},
        {localconfig(options_line + R"("-a \\\\srv\\x \n")"
                                    "\n"),
         R"(-a \\srv\x \n)"},
        {localconfig(options_line + "\"\"\n"), ""},
        // The root-level block holds a controller override, never launch options.
        {with_controller_block(localconfig("")), std::nullopt},
        {"\"UserLocalConfigStore\"\n{\n\t\"apps\"\n\t{\n\t\t\"730\"\n\t\t{\n\t\t\t\"LaunchOptions\"\t\t\"-x\"\n"
         "\t\t}\n\t}\n}\n",
         std::nullopt},
    };
    // The optional keeps two answers apart: an empty string for a line with an emptied value,
    // nothing for no line at all.
    for (const Case& c : cases) EXPECT_EQ(find_launch_options(c.text), c.expected) << c.text;
}

// Of two lines the later one is written. Its indent of two spaces stays, while the key takes its
// usual spelling and the gap becomes two tabs.
TEST(LaunchOptions, ReplacesTheLastLineAndNothingElse) {
    const std::string before = localconfig(options_line + "\"-first\"\n  \"LAUNCHOPTIONS\" \"-novid\"\n");
    const std::string after = localconfig(options_line + "\"-first\"\n  \"LaunchOptions\"\t\t\"+fps_max 0\"\n");
    EXPECT_EQ(with_launch_options(before, "+fps_max 0"), after);

    // A value holding Steam's escapes is the block's one line: it is replaced, never joined by a second.
    const std::string escaped = localconfig(options_line + R"("LD_PRELOAD=\"\" %command% -novid")"
                                                           "\n");
    // Holds both characters that need escaping: the quotes are stored as \" and the backslash of
    // C:\x is doubled.
    const std::string typed = R"(LD_PRELOAD="" gamemoderun %command% -novid C:\x)";
    const auto saved = with_launch_options(escaped, typed);
    // Stops the test here when nothing was returned, since the next lines read the value.
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, localconfig(options_line + R"("LD_PRELOAD=\"\" gamemoderun %command% -novid C:\\x")"
                                                 "\n"));
    // Reading back what was saved must give the typed text, so escaping and unescaping have to
    // stay exact opposites.
    EXPECT_EQ(find_launch_options(*saved), typed);

    // An emptied value is replaced too.
    EXPECT_EQ(with_launch_options(localconfig(options_line + "\"\"\n"), "-a"), localconfig(options_line + "\"-a\"\n"));
}

// The controller block comes later in the file and is also "apps" > "730", so a search for the
// last such pair without the full path would write there.
TEST(LaunchOptions, TheControllerBlockNeverAttractsTheWrite) {
    const std::string before = with_controller_block(localconfig("\t\t\t\t\t\t\"LastPlayed\"\t\t\"1\"\n"));
    const std::string after =
        with_controller_block(localconfig("\t\t\t\t\t\t\"LastPlayed\"\t\t\"1\"\n" + options_line + "\"-novid\"\n"));
    // The game's block has no options line yet, so one is added at its end and the controller
    // block keeps its bytes.
    EXPECT_EQ(with_launch_options(before, "-novid"), after);
    // Only a controller block: no game block to write to.
    EXPECT_FALSE(
        with_launch_options("\"UserLocalConfigStore\"\n{\n\t\"apps\"\n\t{\n\t\t\"730\"\n\t\t{\n\t\t}\n\t}\n}\n", "-x"));
}

// Saves twice, as a single save would not show a line being added each time: the second must find
// the line written by the first and turn "-a" into "-b". The line stands after the unnamed block,
// whose brace must not pass for the end of the game's block.
TEST(LaunchOptions, UnnamedBlockDoesNotAddALineOnEachSave) {
    const std::string before = localconfig("\t\t\t\t\t\t{\n\t\t\t\t\t\t}\n");
    std::optional<std::string> once = with_launch_options(before, "-a");
    ASSERT_TRUE(once);
    EXPECT_EQ(with_launch_options(*once, "-b"),
              localconfig("\t\t\t\t\t\t{\n\t\t\t\t\t\t}\n" + options_line + "\"-b\"\n"));
}

TEST(LaunchOptions, InsertsBeforeTheGameBlocksCloseKeepingLineEnds) {
    // A LaunchOptions key of a nested block is no launch-options line.
    const std::string nested =
        "\t\t\t\t\t\t\"cloud\"\n\t\t\t\t\t\t{\n\t\t\t\t\t\t\t\"LaunchOptions\"\t\t\"x\"\n\t\t\t\t\t\t}\n";
    // The added line is one tab deeper than the brace that closes the block: five tabs there give
    // six here, and none give one in the CR LF text below.
    EXPECT_EQ(with_launch_options(localconfig(nested), "-novid"), localconfig(nested + options_line + "\"-novid\"\n"));

    // CR LF line ends and a missing last line end stay as they were.
    EXPECT_EQ(
        with_launch_options("\"Software\"\r\n{\r\n\"valve\"\r\n{\r\n\"STEAM\"\r\n{\r\n\"apps\"\r\n{\r\n\"730\"\r\n{\r\n"
                            "}\r\n}\r\n}\r\n}\r\n}",
                            "-x"),
        "\"Software\"\r\n{\r\n\"valve\"\r\n{\r\n\"STEAM\"\r\n{\r\n\"apps\"\r\n{\r\n\"730\"\r\n{\r\n"
        "\t\"LaunchOptions\"\t\t\"-x\"\r\n}\r\n}\r\n}\r\n}\r\n}");
    // With no block named exactly "730" nothing is returned; the missing section is not created.
    EXPECT_FALSE(with_launch_options(localconfig("", "apps", "0730"), "-x"));
}

// Reading and writing pick different lines when the game's block occurs twice, so a change to
// either rule shows up here.
TEST(LaunchOptions, TwoGameBlocks) {
    // Read from the first line, written to the last; without one, before the later block's close.
    const std::string first = localconfig(options_line + "\"-one\"\n");
    // Two complete files in a row, so the search has to start again from the top level after the
    // first root closes.
    const std::string two = first + localconfig(options_line + "\"-two\"\n");
    EXPECT_EQ(find_launch_options(two), "-one");
    // The first half must come back unchanged, with "-one" still in it.
    EXPECT_EQ(with_launch_options(two, "-x"), first + localconfig(options_line + "\"-x\"\n"));
    EXPECT_EQ(with_launch_options(localconfig("") + localconfig(""), "-x"),
              localconfig("") + localconfig(options_line + "\"-x\"\n"));
}

TEST(LaunchOptions, OnlyControlCharactersCannotBeStored) {
    // Tab and DEL count as control characters, and so does U+0085, written here as the two bytes
    // C2 85. A check of single ASCII bytes would miss that last one.
    for (const char* bad : {"a\nb", "a\rb", "a\tb", "\x7f", "\xc2\x85"})
        EXPECT_TRUE(launch_options_unstorable(bad)) << bad;
    // U+00A0 starts with the same byte C2 as U+0085 but is allowed, so the check must look at
    // whole characters. Quotes and backslashes pass because escaping makes them storable.
    for (const char* good :
         {"", "-novid -high +exec cfg/a.cfg", "-язык", "\xc2\xa0", "LD_PRELOAD=\"\" %command%", "a\\b"})
        EXPECT_FALSE(launch_options_unstorable(good)) << good;
}

// The tokenizer and the escaping must agree, since a saved value is read back through the same
// rules.
TEST(SteamTokens, EscapesAndEmptyValues) {
    using Tokens = std::vector<std::string>;
    EXPECT_EQ(split_steam_tokens("\t\"LaunchOptions\"\t\t"
                                 R"("a \"b\" \\ \x")"),
              (Tokens{"LaunchOptions", R"(a "b" \ \x)"}));
    // An empty pair of quotes is still a token; if it were dropped, an emptied value would look
    // like a key without one.
    EXPECT_EQ(split_steam_tokens("\"k\"\t\"\""), (Tokens{"k", ""}));
    // A word without quotes is a token too. The escaped quote does not close the second token,
    // which then runs to the end of the text.
    EXPECT_EQ(split_steam_tokens(R"(bare "open \")"), (Tokens{"bare", "open \""}));
    // Each character is escaped once. Doubling the backslashes after escaping the quotes would
    // give a\\"b\\c, where the quote ends the value early.
    EXPECT_EQ(escape_steam_value(R"(a"b\c)"), R"(a\"b\\c)");
}

TEST(CloudSwitch, OnUnlessTheGameSaysZero) {
    // Another game's block with the switch at "0" stands first in every text, so a search for the
    // key alone would answer off each time.
    const auto shared = [](const std::string& game) {
        return "\"UserRoamingConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{\n"
               "\t\t\t\t\"apps\"\n\t\t\t\t{\n\t\t\t\t\t\"570\"\n\t\t\t\t\t{\n\t\t\t\t\t\t\"CloudEnabled\"\t\t\"0\"\n"
               "\t\t\t\t\t}\n\t\t\t\t\t\"730\"\n\t\t\t\t\t{\n" +
               game + "\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n";
    };
    EXPECT_FALSE(cloud_enabled(shared("\t\t\t\t\t\t\"CloudEnabled\"\t\t\"0\"\n")));
    EXPECT_FALSE(cloud_enabled(shared("\t\t\t\t\t\t\"cloudenabled\"\t\t\"0\"\n")));
    EXPECT_TRUE(cloud_enabled(shared("\t\t\t\t\t\t\"CloudEnabled\"\t\t\"1\"\n")));
    // A game block without the key leaves the switch on.
    EXPECT_TRUE(cloud_enabled(shared("\t\t\t\t\t\t\"tags\"\n\t\t\t\t\t\t{\n\t\t\t\t\t\t}\n")));
    // Empty text also means on. That an account without the file gets false is decided by the
    // command, not here.
    EXPECT_TRUE(cloud_enabled(""));
    // Only "apps" > "730" counts, wherever the block stands.
    EXPECT_FALSE(cloud_enabled("\"apps\"\n{\n\"730\"\n{\n\"CloudEnabled\" \"0\"\n}\n}\n"));
}

}  // namespace
}  // namespace vh::cs2
