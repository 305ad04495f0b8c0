// New files on a file system with neither hard links nor a rename that refuses
// to replace (exFAT): this test program is linked with `linkat`, `renameat2`
// and `renameat` wrapped, so a test can refuse the first two as such a file
// system does, and end a child process at a step of the claiming that takes
// their place, as a kill would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

#include "commands/cs2/backups.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/files/file_copy.hpp"
#include "platform/files/files.hpp"
#include "support/temp_dir.hpp"

namespace {
bool refuse_links = false;

// Where a child process dies in the claiming: right after its staged file
// took the name that says what it is for, or right before that file takes
// its name over the empty claim.
enum class Death { none, after_marking, before_placing };
Death death = Death::none;
// The pending file's rename onto its name is refused, as a sticky folder
// refuses it for another user's file.
bool refuse_finishing = false;
}  // namespace

extern "C" {
int __real_linkat(int from_dir, const char* from, int to_dir, const char* to, int flags);
int __real_renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags);
int __real_renameat(int from_dir, const char* from, int to_dir, const char* to);

int __wrap_linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
    if (!refuse_links) return __real_linkat(from_dir, from, to_dir, to, flags);
    errno = EPERM;
    return -1;
}

int __wrap_renameat(int from_dir, const char* from, int to_dir, const char* to) {
    const bool marking = std::string_view(to).starts_with(".varnholt-placing-");
    if (death == Death::before_placing && !marking) ::_exit(0);
    if (refuse_finishing && std::string_view(from).starts_with(".varnholt-placing-") && !marking) {
        errno = EPERM;
        return -1;
    }
    const int rc = __real_renameat(from_dir, from, to_dir, to);
    if (death == Death::after_marking && marking) ::_exit(0);
    return rc;
}

int __wrap_renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags) {
    if (!refuse_links) return __real_renameat2(from_dir, from, to_dir, to, flags);
    errno = EINVAL;
    return -1;
}
}

namespace vh::platform {
namespace {

namespace fs = std::filesystem;
using test::names_in;
using test::read_all;
using test::TempDir;

// Hard links and no-replace renames are refused for the life of the scope.
struct NoHardLinks {
    NoHardLinks() { refuse_links = true; }
    ~NoHardLinks() { refuse_links = false; }
};

TEST(NoHardLinks, NewFilesArePlacedWholeAndNeverReplaceAnything) {
    TempDir dir;
    dir.write("autoexec_1.cfg", "the first backup");
    dir.write("elsewhere.txt", "keep me");
    fs::create_symlink(dir.path() / "elsewhere.txt", dir.path() / "autoexec_2.cfg");
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "autoexec_3.cfg");
    const NoHardLinks refused;
    ASSERT_NE(::linkat(AT_FDCWD, (dir.path() / "elsewhere.txt").c_str(), AT_FDCWD, (dir.path() / "hard").c_str(), 0),
              0);

    // The early look passes over the taken names; the exclusive create decides
    // for the rest, links included.
    const CreatedFile created = create_unique_file(
        1, [&](std::uint64_t n) { return dir.str() + "/autoexec_" + std::to_string(n) + ".cfg"; },
        [](std::uint64_t n) { return "backup " + std::to_string(n); });
    EXPECT_EQ(created.stamp, 4u);
    EXPECT_EQ(read_all(created.path), "backup 4");
    EXPECT_EQ(read_all(dir.path() / "autoexec_1.cfg"), "the first backup");
    EXPECT_EQ(read_all(dir.path() / "elsewhere.txt"), "keep me");
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"autoexec_1.cfg", "autoexec_2.cfg", "autoexec_3.cfg",
                                                              "autoexec_4.cfg", "elsewhere.txt"}));
}

TEST(NoHardLinks, ConcurrentCreatorsEachGetANameOfTheirOwn) {
    TempDir dir;
    const NoHardLinks refused;
    constexpr int kWriters = 8;
    std::vector<CreatedFile> created(kWriters);
    {
        std::vector<std::jthread> writers;
        for (int w = 0; w < kWriters; ++w)
            writers.emplace_back([&, w] {
                created[w] = create_unique_file(
                    1, [&](std::uint64_t n) { return dir.str() + "/session_" + std::to_string(n) + ".json"; },
                    [&](std::uint64_t) { return std::string(50000, char('a' + w)); });
            });
    }
    std::set<std::string> names;
    for (int w = 0; w < kWriters; ++w) {
        names.insert(created[w].path);
        EXPECT_EQ(read_all(created[w].path), std::string(50000, char('a' + w))) << created[w].path;
    }
    EXPECT_EQ(names.size(), std::size_t(kWriters));
    EXPECT_EQ(names_in(dir.path()).size(), std::size_t(kWriters));  // no staging file left
}

// A new backup killed at either step of claiming its name: no listing or read
// of the folder ever takes the empty claim for a backup, and the staged copy
// outlives the sweep of stale staging files however old it is; the next
// opening of the folder or write into it finishes the placement.
TEST(NoHardLinks, AKilledPlacementIsFinishedAndNeverListedEmpty) {
    struct Case {
        const char* name;
        Death at;
        bool finished_by_a_write;  // else by opening the folder to list it
    };
    for (const Case& c : {Case{"killed after marking, listed", Death::after_marking, false},
                          Case{"killed after claiming, listed", Death::before_placing, false},
                          Case{"killed after claiming, swept", Death::before_placing, true}}) {
        TempDir home;
        const std::string content = "exec the whole backup";
        {
            const DataFolder folder = DataFolder::create(home.str(), "backups");
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                refuse_links = true;
                death = c.at;
                (void)write_new_file(folder, "autoexec_1.cfg", content);
                ::_exit(1);  // not reached when killed at the step
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
        }
        const fs::path backups = home.path() / "Brenlow/backups";
        const std::vector<std::string> left = names_in(backups);
        ASSERT_EQ(left.size(), c.at == Death::before_placing ? 2u : 1u) << c.name;
        if (c.at == Death::before_placing) {
            EXPECT_EQ(read_all(backups / "autoexec_1.cfg"), "") << c.name;  // the claim stands
        }
        // Long past the age at which staging files count as stale.
        const timespec old{::time(nullptr) - 3600, 0};
        const timespec times[2] = {old, old};
        for (const std::string& name : left) ::utimensat(AT_FDCWD, (backups / name).c_str(), times, 0);

        std::vector<cs2::BackupFileInfo> listed;
        if (c.finished_by_a_write) {
            write_file((backups / "notes.txt").string(), "a write in the folder");
        } else {
            const std::optional<DataFolder> folder = DataFolder::open(home.str(), "backups");
            ASSERT_TRUE(folder);
            listed = cs2::list_backup_files(*folder);
            ASSERT_EQ(listed.size(), 1u) << c.name;
            EXPECT_EQ(listed[0].size_bytes, content.size()) << c.name;
        }
        EXPECT_EQ(read_all(backups / "autoexec_1.cfg"), content) << c.name;
        EXPECT_EQ(names_in(backups).front(), "autoexec_1.cfg") << c.name;
        EXPECT_EQ(names_in(backups).size(), c.finished_by_a_write ? 2u : 1u) << c.name;
    }
}

// Only a pending file this program could have left is finished: the running
// user's regular file with one link. Anything else under the program's mark
// (another user's file in a folder others may write, a second name of some
// other file, a folder) is left where it is, never takes a backup's name and
// is never restored.
TEST(PendingFiles, OnlyTheProgramsOwnAreFinished) {
    const std::string pending = ".varnholt-placing-autoexec_5.cfg.pending";
    struct Case {
        const char* name;
        bool root_only;
        void (*plant)(const fs::path& backups, const std::string& pending);
    };
    const Case cases[] = {
        {"a second name of another file", false,
         [](const fs::path& backups, const std::string& name) {
             std::ofstream(backups / "elsewhere.txt") << "not a backup";
             fs::create_hard_link(backups / "elsewhere.txt", backups / name);
         }},
        {"a folder", false,
         [](const fs::path& backups, const std::string& name) { fs::create_directory(backups / name); }},
        {"another user's file", true,
         [](const fs::path& backups, const std::string& name) {
             std::ofstream(backups / name) << "another user's text";
             ASSERT_EQ(::chown((backups / name).c_str(), 65534, 65534), 0);
         }},
    };
    for (const Case& c : cases) {
        if (c.root_only && ::geteuid() != 0) continue;
        TempDir home;
        const fs::path backups = home.path() / "Brenlow/backups";
        fs::create_directories(backups);
        c.plant(backups, pending);
        const std::vector<std::string> planted = names_in(backups);

        const std::optional<DataFolder> folder = DataFolder::open(home.str(), "backups");
        ASSERT_TRUE(folder) << c.name;
        EXPECT_TRUE(cs2::list_backup_files(*folder).empty()) << c.name;
        write_file((backups / "notes.txt").string(), "a write in the folder sweeps it");
        EXPECT_FALSE(fs::exists(backups / "autoexec_5.cfg")) << c.name;
        EXPECT_TRUE(fs::exists(backups / pending)) << c.name;
        EXPECT_FALSE(cs2::name_inside((backups / pending).string(), *folder)) << c.name;
    }
}

// A finish the folder refuses takes back the empty claim it made, so no
// empty file is left under the backup's name.
TEST(PendingFiles, AFinishThatFailsRemovesItsClaim) {
    TempDir home;
    const fs::path backups = home.path() / "Brenlow/backups";
    fs::create_directories(backups);
    const std::string pending = ".varnholt-placing-autoexec_5.cfg.pending";
    std::ofstream(backups / pending) << "a backup whose placing was cut short";
    refuse_finishing = true;
    const std::optional<DataFolder> folder = DataFolder::open(home.str(), "backups");
    refuse_finishing = false;
    ASSERT_TRUE(folder);
    EXPECT_EQ(names_in(backups), std::vector<std::string>{pending});
    // Once the folder allows it, the next opening finishes it.
    ASSERT_TRUE(DataFolder::open(home.str(), "backups"));
    EXPECT_EQ(read_all(backups / "autoexec_5.cfg"), "a backup whose placing was cut short");
}

}  // namespace
}  // namespace vh::platform
