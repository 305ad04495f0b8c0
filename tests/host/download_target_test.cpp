/*
 * Checks the way from a suggested file name to a saved file: the name is cleaned, the target
 * folder is chosen, and the content is written under a name not yet taken. The first two tests
 * compare returned texts; the last two work in a temporary home and check what lands on disk or
 * which error comes back.
 */
#include "host/download_target.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/files.hpp"
#include "support/temp_dir.hpp"

namespace {

using vh::host::safe_download_name;

TEST(DownloadTarget, NamesFileOnlyInsideTheFolderAndNeverHidden) {
    const std::pair<std::string, std::string> cases[] = {
        {"quenmar_2026-12-14.cs2profile.json", "quenmar_2026-12-14.cs2profile.json"},
        {"../../.bashrc", "bashrc"},
        {"/etc/passwd", "passwd"},
        {"a\\..\\b.json", "b.json"},
        {"..", "download"},
        {"  . hidden.json ", "hidden.json"},
        {"line\nbreak\x7f.json", "line_break_.json"},
        {"", "download"},
        {"Профиль.json", "Профиль.json"},
    };
    for (const auto& [suggested, expected] : cases) EXPECT_EQ(safe_download_name(suggested), expected) << suggested;

    // A long name is cut between characters, keeping its ending.
    std::string long_name;
    // This letter takes two bytes in UTF-8, so the name has 400 bytes before its 16-byte ending.
    // Within 240 bytes at most 112 whole letters fit ahead of that ending; a cut inside a letter
    // would leave a stray byte and fail the ends_with check.
    for (int i = 0; i < 200; ++i) long_name += "ж";
    const std::string cut = safe_download_name(long_name + ".cs2profile.json");
    EXPECT_LE(cut.size(), 240u);
    EXPECT_TRUE(cut.ends_with("ж.cs2profile.json")) << cut;
}

TEST(DownloadTarget, FolderIsTheXdgOneUnlessUnsetOrTheHome) {
    EXPECT_EQ(vh::host::download_folder("/home/p/Загрузки", "/home/p"), "/home/p/Загрузки");
    EXPECT_EQ(vh::host::download_folder(nullptr, "/home/p"), "/home/p/Downloads");
    // The home itself is not used as the folder, and a trailing slash on either path does not hide
    // that they are equal.
    EXPECT_EQ(vh::host::download_folder("/home/p/", "/home/p"), "/home/p/Downloads");
    EXPECT_EQ(vh::host::download_folder("", "/home/p/"), "/home/p/Downloads");
}

TEST(DownloadTarget, SavesIntoAMissingFolderAndNumbersInsteadOfReplacing) {
    vh::test::TempDir home;
    const std::string folder = home.str() + "/Downloads";
    const std::string first = vh::host::save_download(folder, "p.cs2profile.json", "one");
    const std::string second = vh::host::save_download(folder, "p.cs2profile.json", "two");
    // Takes the number the third save would otherwise get. With p, p (1) and p (2) present, the
    // next free name is p (3), and the number stands before the whole double ending.
    home.write("Downloads/p (2).cs2profile.json", "kept");
    const std::string third = vh::host::save_download(folder, "p.cs2profile.json", "three");
    EXPECT_EQ(first, folder + "/p.cs2profile.json");
    EXPECT_EQ(second, folder + "/p (1).cs2profile.json");
    EXPECT_EQ(third, folder + "/p (3).cs2profile.json");
    EXPECT_EQ(vh::platform::read_file(first), "one");
    EXPECT_EQ(vh::platform::read_file(second), "two");
    EXPECT_EQ(vh::platform::read_file(folder + "/p (2).cs2profile.json"), "kept");
    EXPECT_EQ(vh::platform::read_file(third), "three");
    EXPECT_EQ(vh::host::numbered_download_name("plain", 4), "plain (4)");
}

TEST(DownloadTarget, AFolderThatCannotBeMadeFailsWithTheSystemsText) {
    vh::test::TempDir home;
    // A regular file in place of the folder makes the system report ENOTDIR, whose text the
    // exception must carry unchanged.
    home.write("Downloads", "a file where the folder should be");
    try {
        vh::host::save_download(home.str() + "/Downloads", "p.json", "x");
        FAIL() << "saved into a file";
    } catch (const vh::platform::FileError& e) {
        EXPECT_EQ(std::string(e.what()), vh::platform::os_error_text(ENOTDIR));
    }
}

}  // namespace
