// The names of autoexec copies: "autoexec_" + the clock's second + ".cfg", the
// newest copy always with the newest name, nothing ever replaced, in a burst
// of writes too.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "commands/cs2/backups.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/files/files.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

TEST(BackupNames, TheSecondOfANewCopy) {
    const struct {
        const char* name;
        std::set<std::uint64_t> taken;
        std::uint64_t now;
        std::optional<std::uint64_t> second;
    } cases[] = {
        {"a free second", {998, 999}, 1000, 1000},
        {"the clock's second taken", {999, 1000, 1001, 1003}, 1000, 1002},
        {"the clock set back to a free second", {1500}, 1000, 1000},
        {"the last second of all taken", {UINT64_MAX}, UINT64_MAX, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(cs2::free_backup_second(c.taken, c.now), c.second) << c.name;
}

// 400 writes, three within each second: every copy is kept whole under a name
// of its own, and the list shows them newest first.
TEST(BackupNames, ABurstOfCopiesKeepsEveryCopyInOrder) {
    const TempDir home = TempDir::in_memory();
    home.write("cfg/autoexec.cfg", "");
    const platform::DataFolder backups = platform::DataFolder::create(home.str(), "backups");
    std::uint64_t clock = 1'700'000'000;
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) {
        if (i % 3 == 0) ++clock;
        home.write("cfg/autoexec.cfg", "version " + std::to_string(i));
        const platform::HeldFile file((home.path() / "cfg/autoexec.cfg").string());
        names.push_back(fs::path(cs2::copy_into_backups(file, backups, clock)).filename().string());
    }
    const std::vector<cs2::BackupFileInfo> listed = cs2::list_backup_files(backups);
    ASSERT_EQ(listed.size(), 400u);
    EXPECT_EQ(listed.front().filename, names.back());
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(listed[std::size_t(399 - i)].filename, names[std::size_t(i)]);
        EXPECT_EQ(read_all(home.path() / "Brenlow/backups" / names[std::size_t(i)]), "version " + std::to_string(i));
    }
    EXPECT_EQ(test::names_in(home.path() / "Brenlow/backups").size(), 400u);  // no staging file left
}

}  // namespace
}  // namespace vh::test
