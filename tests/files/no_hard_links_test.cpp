// New files on a file system with neither hard links nor a rename that refuses
// to replace (exFAT): this test program is linked with `link` and `renameat2`
// wrapped, so a test can refuse them as such a file system does.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "platform/file_copy.hpp"
#include "platform/files.hpp"
#include "support/temp_dir.hpp"

namespace {
bool refuse_links = false;
}

extern "C" {
int __real_link(const char* from, const char* to);
int __real_renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags);

int __wrap_link(const char* from, const char* to) {
    if (!refuse_links) return __real_link(from, to);
    errno = EPERM;
    return -1;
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
    ASSERT_NE(::link((dir.path() / "elsewhere.txt").c_str(), (dir.path() / "hard").c_str()), 0);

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

}  // namespace
}  // namespace vh::platform
