/*
 * Checks how the text of Steam's library list becomes folder paths, kept in file order and spelled
 * as written. The inputs are string literals, so no disk is involved. An entry is accepted in
 * block form, with a path line inside it, or in flat form, where the index is followed by the
 * folder itself.
 */
#include <gtest/gtest.h>

#include "commands/cs2/library_folders.hpp"

namespace {

using vh::cs2::is_index_token;
using vh::cs2::read_library_folders;
using Folders = std::vector<std::string>;

TEST(LibraryFolders, IndexTokens) {
    for (const char* yes : {"0", "1", "+1", "007", "4294967295"}) EXPECT_TRUE(is_index_token(yes)) << yes;
    // The largest index accepted is 4294967295, the top of 32 unsigned bits; one more is refused,
    // not wrapped to 0. A lone plus sign has no digits and is refused too.
    for (const char* no : {"", "+", "-1", "1a", " 1", "4294967296", "99999999999999999999"})
        EXPECT_FALSE(is_index_token(no)) << no;
}

TEST(LibraryFolders, BlockForm) {
    const char* text =
        "\"libraryfolders\"\r\n{\r\n"
        "\t\"0\"\n\t{\n"
        "\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
        "\t\t\"label\"\t\t\"\"\n"
        "\t\t\"apps\"\n\t\t{\n\t\t\t\"730\"\t\t\"123\"\n\t\t\t\"path\"\t\"/nested/not/a/library\"\n\t\t}\n"
        "\t}\n"
        "\t\"1\"\n\t{\n"
        "\t\t\"PATH\"\t\t\"/mnt/games//SteamLibrary\"\n"
        "\t}\n"
        "\t\"path\"\t\"/depth/one/outside/an/entry\"\n"
        "\t\"contentstatsid\"\t\"-123\"\n"
        "}\n";
    // Depth decides which path lines count: the one inside apps is too deep and the one after
    // entry 1 is too shallow. The key matches in capitals as well, and the doubled slash stays.
    EXPECT_EQ(read_library_folders(text), (Folders{"/home/p/.local/share/Steam", "/mnt/games//SteamLibrary"}));
}

TEST(LibraryFolders, WhichEntryListsTheGame) {
    // The apps list may stand before the path line; an "apps" block nested
    // deeper, a "730" outside an apps list and a flat entry list nothing.
    const char* text =
        "\"libraryfolders\"\n{\n"
        "\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/root\"\n\t\t\"730\"\t\t\"1\"\n"
        "\t\t\"x\"\n\t\t{\n\t\t\t\"apps\"\n\t\t\t{\n\t\t\t\t\"730\"\t\"1\"\n\t\t\t}\n\t\t}\n"
        "\t\t\"apps\"\n\t\t{\n\t\t\t\"570\"\t\t\"1\"\n\t\t}\n\t}\n"
        "\t\"1\"\n\t{\n\t\t\"Apps\"\n\t\t{\n\t\t\t\"730\"\t\t\"1\"\n\t\t}\n\t\t\"path\"\t\t\"/card\"\n\t}\n"
        "\t\"2\"\t\"/flat\"\n"
        "\t\"3\"\n\t{\n\t\t\"path\"\t\t\"/ssd\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"730\"\t\t\"1\"\n\t\t}\n\t}\n"
        "}\n";
    std::vector<std::pair<std::string, bool>> got;
    for (const auto& entry : vh::cs2::read_library_entries(text)) got.emplace_back(entry.folder, entry.lists_game);
    // Entry 1 names its apps before its path, so the flag has to be kept until the entry is
    // complete.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{
                       {"/root", false}, {"/card", true}, {"/flat", false}, {"/ssd", true}}));
}

TEST(LibraryFolders, FlatFormAndOddInput) {
    // Flat keys must be index tokens: "+2" passes, while "-3" and the report time do not, so "1"
    // is never taken for a folder.
    EXPECT_EQ(read_library_folders("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1\"\n"
                                   "\t\"1\"\t\"/mnt/a\"\n\t\"+2\"\t\"/mnt/b\"\n\t\"-3\"\t\"/mnt/c\"\n}\n"),
              (Folders{"/mnt/a", "/mnt/b"}));
    // A path line after its entry block closed does not count.
    EXPECT_EQ(read_library_folders("x\n{\n\"0\"\n{\n}\n\"path\" \"/late\"\n}\n"), Folders{});
    EXPECT_EQ(read_library_folders(""), Folders{});
    // The two surplus closing braces come first, so the entry after them yields nothing although
    // it is shaped like a valid one.
    EXPECT_EQ(read_library_folders("}\n}\n{\n\"0\"\n{\n\"path\" \"/unbalanced\"\n"), Folders{});
}

}  // namespace
