// The writers respect the player's own file: its mode and owner, a read-only
// mark and a link of the player's own; another user's link is refused.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "durability_fixture.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

// Another user: only root can hand files to one.
constexpr uid_t other_user = 54321;
constexpr gid_t other_group = 54322;

// The list holds pointers to the elements writer_cases() hands out, so that container has to
// outlive the list. A writer with an empty target names no file for these tests to link or mark
// read-only and is left out.
std::vector<const WriterCase*> writers_with_targets() {
    std::vector<const WriterCase*> out;
    for (const WriterCase& writer : writer_cases())
        if (!writer.target.empty()) out.push_back(&writer);
    return out;
}

TEST(PlayersFiles, AnOwnLinkIsWrittenThroughAnotherUsersIsRefused) {
    for (const WriterCase* writer : writers_with_targets()) {
        TempDir home;
        const Place place{home.str(), 20};
        writer->plant(place);
        run_call(place, writer->call(place, 0));  // copies exist
        const std::string target = place.at(writer->target);
        const std::string dotfile = place.at("dotfiles/" + fs::path(target).filename().string());
        // The file moves to dotfiles under its own name and an absolute link takes its old place.
        // The folder has to exist first, since rename creates none.
        fs::create_directories(fs::path(dotfile).parent_path());
        fs::rename(target, dotfile);
        fs::create_symlink(dotfile, target);
        // Read after the first call, so the comparison below shows that call 1 reached the file
        // behind the link. The is_symlink check beside it catches a writer that renames a new file
        // over the link itself.
        const std::string before = read_all(dotfile);

        const HarnessRun own = run_call(place, writer->call(place, 1));
        EXPECT_EQ(own.exit_code, 0) << writer->name << ": " << own.out;
        EXPECT_TRUE(fs::is_symlink(target)) << writer->name;
        EXPECT_NE(read_all(dotfile), before) << writer->name;

        if (::geteuid() != 0) {
            std::cout << "skipped another user's link: handing a link to another user needs root\n";
            continue;
        }
        // lchown changes the owner of the link itself, where chown would follow it and give away
        // the dotfile instead.
        ASSERT_EQ(::lchown(target.c_str(), other_user, other_group), 0);
        const auto files = snapshot(*writer, place);
        // The file now holds the outcome of call 1, so going back to call 0 asks for a different
        // write rather than a repeat.
        const HarnessRun foreign = run_call(place, writer->call(place, 0));
        EXPECT_EQ(foreign.exit_code, 1) << writer->name << ": " << foreign.out;
        EXPECT_NE(foreign.out.find("Too many levels of symbolic links (os error 40)"), std::string::npos)
            << writer->name << ": " << foreign.out;
        // Nothing written, nothing copied out of the file it leads to.
        EXPECT_EQ(snapshot(*writer, place), files) << writer->name;
    }
}

TEST(PlayersFiles, AReadOnlyFileIsRefusedAndModeAndOwnerAreKept) {
    const bool root = ::geteuid() == 0;
    if (!root) std::cout << "owners are not checked: handing a file to another user needs root\n";
    for (const WriterCase* writer : writers_with_targets()) {
        TempDir home;
        const Place place{home.str(), 20};
        writer->plant(place);
        const std::string target = place.at(writer->target);

        ::chmod(target.c_str(), 0444);
        const auto planted = snapshot(*writer, place);
        // The refusal is expected under root as well, although the kernel lets root write to a
        // 0444 file, so the writer has to go by the mode bits itself.
        const HarnessRun refused = run_call(place, writer->call(place, 0));
        EXPECT_EQ(refused.exit_code, 1) << writer->name << ": " << refused.out;
        EXPECT_NE(refused.out.find("Permission denied (os error 13)"), std::string::npos)
            << writer->name << ": " << refused.out;
        EXPECT_EQ(snapshot(*writer, place), planted) << writer->name;  // no copy either

        ::chmod(target.c_str(), 0640);
        if (root) {
            // A file newly made by root would belong to uid 0, so finding 54321 on both files
            // afterwards shows that the owner was carried over.
            ASSERT_EQ(::chown(target.c_str(), other_user, other_group), 0);
        }
        const HarnessRun written = run_call(place, writer->call(place, 1));
        EXPECT_EQ(written.exit_code, 0) << writer->name << ": " << written.out;
        const std::vector<std::string> files = writer->owned_files(place);
        EXPECT_EQ(files.size(), 2u) << writer->name;  // the file and its copy
        for (const std::string& file : files) {
            struct stat info {};
            ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
            // The mask drops the file type, so a regular file's 0100640 compares as 0640.
            EXPECT_EQ(info.st_mode & 07777, 0640u) << file;
            if (root) {
                EXPECT_EQ(info.st_uid, other_user) << file;
            }
            if (root) {
                EXPECT_EQ(info.st_gid, other_group) << file;
            }
        }
    }
}

}  // namespace
}  // namespace vh::test
