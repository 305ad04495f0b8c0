// The player's files keep their mode and owner, read-only files stay as they
// are, and a link at a player's file is written through only when it and the
// file it leads to are the running user's own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/files.hpp"
#include "platform/files/folders.hpp"
#include "support/temp_dir.hpp"

namespace vh::platform {
namespace {

namespace fs = std::filesystem;
using test::names_in;
using test::read_all;
using test::TempDir;

// Another user: only root can hand files to one, so those cases need root.
constexpr uid_t other_user = 54321;
constexpr gid_t other_group = 54322;
bool can_give_files_away() { return ::geteuid() == 0; }

std::optional<std::string> write_error(const std::string& path, std::string_view bytes,
                                       const WriteOptions& options = {}) {
    try {
        write_file(path, bytes, options);
        return std::nullopt;
    } catch (const FileError& e) {
        return std::string(e.what());
    }
}

struct Facts {
    mode_t mode;
    uid_t uid;
    gid_t gid;
    bool operator==(const Facts&) const = default;
};

Facts facts_of(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return {mode_t(info.st_mode & 07777), info.st_uid, info.st_gid};
}

TEST(PlayersFiles, LinksAreFollowedOnlyWhenWhollyTheRunningUsers) {
    const std::string loop = "Too many levels of symbolic links (os error 40)";
    struct Case {
        std::string name;
        bool foreign_link, foreign_file, dangling;
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {"own links to an own file", false, false, false, std::nullopt},
        {"another user's link", true, false, false, loop},
        {"own links to another user's file", false, true, false, loop},
        {"own links leading nowhere", false, false, true, "No such file or directory (os error 2)"},
    };
    for (const Case& c : cases) {
        if ((c.foreign_link || c.foreign_file) && !can_give_files_away()) {
            std::cout << "skipped \"" << c.name << "\": handing a file to another user needs root\n";
            continue;
        }
        // cfg/autoexec.cfg -> ../dotfiles/autoexec.cfg -> ../store/autoexec.cfg, all relative.
        TempDir dir;
        const std::string file = dir.write("store/autoexec.cfg", "exec old").string();
        fs::create_directories(dir.path() / "cfg");
        fs::create_directories(dir.path() / "dotfiles");
        fs::create_symlink("../store/autoexec.cfg", dir.path() / "dotfiles/autoexec.cfg");
        const std::string link = (dir.path() / "cfg/autoexec.cfg").string();
        fs::create_symlink("../dotfiles/autoexec.cfg", link);
        if (c.foreign_link) {
            ASSERT_EQ(::lchown(link.c_str(), other_user, other_group), 0);
        }
        if (c.foreign_file) {
            ASSERT_EQ(::chown(file.c_str(), other_user, other_group), 0);
        }
        if (c.dangling) fs::remove(file);

        EXPECT_EQ(write_error(link, "exec new"), c.error) << c.name;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
        if (!c.dangling) {
            EXPECT_EQ(read_all(file), c.error ? "exec old" : "exec new") << c.name;
        }
        // Nothing staged is left in any of the folders.
        const std::vector<std::string> one{"autoexec.cfg"};
        EXPECT_EQ(names_in(dir.path() / "cfg"), one) << c.name;
        EXPECT_EQ(names_in(dir.path() / "dotfiles"), one) << c.name;
        EXPECT_EQ(names_in(dir.path() / "store"), c.dangling ? std::vector<std::string>{} : one) << c.name;
    }
}

// Not only the link at the name: a link anywhere on the way to a file that is
// written, copied or made is followed only when it is the running user's (or
// root's); another user's link there refuses the write and nothing is made.
TEST(PlayersFiles, EveryLinkOnTheWayIsJudged) {
    if (!can_give_files_away()) GTEST_SKIP() << "handing a link to another user needs root";
    const std::string loop = "Too many levels of symbolic links (os error 40)";
    TempDir dir;
    const std::string file = dir.write("store/cfg/autoexec.cfg", "exec old").string();
    fs::create_symlink(dir.path() / "store", dir.path() / "shared");
    ASSERT_EQ(::lchown((dir.path() / "shared").c_str(), other_user, other_group), 0);
    // The player's own link, whose way passes through the other user's one.
    fs::create_directories(dir.path() / "mine");
    fs::create_symlink("../shared/cfg/autoexec.cfg", dir.path() / "mine/autoexec.cfg");
    const std::string shared = dir.str() + "/shared/cfg/";

    auto error_of = [](const std::function<void()>& act) -> std::optional<std::string> {
        try {
            act();
            return std::nullopt;
        } catch (const FileError& e) {
            return std::string(e.what());
        }
    };
    EXPECT_EQ(write_error(shared + "autoexec.cfg", "exec new"), loop);
    EXPECT_EQ(write_error(dir.str() + "/mine/autoexec.cfg", "exec new"), loop);
    EXPECT_EQ(write_error(shared + "autoexec.cfg.bak", "exec old", own_file_write), loop);
    EXPECT_EQ(error_of([&] { write_new_file(shared + "autoexec_1.cfg", "exec old"); }), loop);
    EXPECT_EQ(error_of([&] { HeldFile{shared + "autoexec.cfg"}; }), loop);
    EXPECT_EQ(error_of([&] { create_folders(shared + "sub/folder"); }), loop);
    EXPECT_EQ(read_all(file), "exec old");
    EXPECT_EQ(names_in(dir.path() / "store/cfg"), std::vector<std::string>{"autoexec.cfg"});

    // The same way through the player's own folder link is taken.
    fs::create_symlink(dir.path() / "store", dir.path() / "own");
    EXPECT_EQ(write_error(dir.str() + "/own/cfg/autoexec.cfg", "exec new"), std::nullopt);
    EXPECT_EQ(read_all(file), "exec new");
}

TEST(PlayersFiles, ModeAndOwnerAreKeptAndCopiesTakeTheSources) {
    const bool owners = can_give_files_away();
    if (!owners) std::cout << "owners are not checked: handing a file to another user needs root\n";
    struct Case {
        mode_t mode, kept;
    };
    // Set-id and sticky bits are never carried over to a written file.
    const Case cases[] = {{0600, 0600}, {0640, 0640}, {0666, 0666}, {0755, 0755}, {04755, 0755}};
    for (const Case& c : cases) {
        TempDir dir;
        const std::string video = dir.write("cs2_video.txt", "old").string();
        const std::string bak = dir.write("cs2_video.txt.bak", "older").string();  // ours: 0644, running user
        ASSERT_EQ(::chmod(video.c_str(), c.mode), 0);
        if (owners) {
            ASSERT_EQ(::chown(video.c_str(), other_user, other_group), 0);
        }
        const Facts wanted{c.kept, owners ? other_user : ::geteuid(), owners ? other_group : ::getegid()};

        write_file(bak, "old", copy_of(HeldFile(video)));
        ASSERT_TRUE(write_new_file(dir.str() + "/autoexec_1.cfg", "old", HeldFile(video).attributes()));
        write_file(video, "new");
        for (const std::string& written : {video, bak, dir.str() + "/autoexec_1.cfg"})
            EXPECT_EQ(facts_of(written), wanted) << written << " from mode " << std::oct << c.mode;
        EXPECT_EQ(read_all(video), "new");
    }
}

TEST(PlayersFiles, AReadOnlyFileIsRefusedAndLeftAsItIs) {
    for (mode_t mode : {0444, 0400, 0044, 0464}) {
        TempDir dir;
        const std::string video = dir.write("cs2_video.txt", "the player's").string();
        ASSERT_EQ(::chmod(video.c_str(), mode), 0);
        fs::create_symlink(video, dir.path() / "linked.txt");
        for (const std::string& path : {video, dir.str() + "/linked.txt"})
            EXPECT_EQ(write_error(path, "new"), "Permission denied (os error 13)") << path << " " << std::oct << mode;
        EXPECT_EQ(facts_of(video).mode, mode);
        ::chmod(video.c_str(), 0600);  // readable to its owner without root
        EXPECT_EQ(read_all(video), "the player's");
        EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"cs2_video.txt", "linked.txt"}));
    }
    // A copy of a read-only file is the program's own: refreshing it is no edit.
    TempDir dir;
    const std::string video = dir.write("cs2_video.txt", "v2").string();
    const std::string bak = dir.write("cs2_video.txt.bak", "v1").string();
    ::chmod(video.c_str(), 0444);
    ::chmod(bak.c_str(), 0444);
    EXPECT_EQ(write_error(bak, "v2", copy_of(HeldFile(video, false))), std::nullopt);
    EXPECT_EQ(read_all(bak), "v2");
}

}  // namespace
}  // namespace vh::platform
