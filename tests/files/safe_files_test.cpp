/*
 * These tests run the file readers, writers and turn keys against real files, links and pipes in a
 * fresh temporary folder, and one against a small disk. Reader tests read a path whole and in
 * pieces, so both ways in must give the same bytes or the same error text. Writer tests judge a
 * call by what it leaves behind: the bytes under the name, the mode, and the folder listing, where
 * a staging file left over would show up as an extra name. The last test compares the keys made
 * from different spellings of one path.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "platform/files/file_copy.hpp"
#include "platform/files/file_turns.hpp"
#include "platform/files/files.hpp"
#include "support/small_disk.hpp"
#include "support/temp_dir.hpp"

namespace vh::platform {
namespace {

namespace fs = std::filesystem;
using test::names_in;
using test::read_all;
using test::TempDir;

// The file's bytes read through FileReader in pieces of `piece` bytes.
std::string read_in_pieces(const std::string& path, ReadLimits limits = {}, std::size_t piece = 1000) {
    FileReader file(path, limits);
    // The buffer is reused, so after a short read its tail still holds bytes of the piece before;
    // only the first n bytes may be appended. A read of 0 means the end and stops the loop.
    std::string out, buffer(piece, '\0');
    while (const std::size_t n = file.read(buffer)) out.append(buffer, 0, n);
    return out;
}

// The error text of reading `path` whole and in pieces (which must agree),
// or nothing when the reads succeed.
std::optional<std::string> read_error(const std::string& path, ReadLimits limits = {}) {
    // Only FileError becomes text. Any other exception passes through and fails the calling test
    // instead of looking like an expected refusal.
    const auto error_of = [](const std::function<void()>& read) -> std::optional<std::string> {
        try {
            read();
            return std::nullopt;
        } catch (const FileError& e) {
            return std::string(e.what());
        }
    };
    const std::optional<std::string> whole = error_of([&] { read_file(path, limits); });
    // The optionals are compared, so one way succeeding while the other fails counts as a mismatch
    // too, not only two different texts.
    EXPECT_EQ(error_of([&] { read_in_pieces(path, limits); }), whole) << path;
    return whole;
}

// Opening a fifo that has no writer normally blocks, so a reader that waited would hang this test
// rather than fail an expectation.
TEST(SafeReader, RefusesWhatIsNoRegularFileWithoutWaiting) {
    TempDir dir;
    dir.write("file.txt", "bytes");
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink(dir.path() / "file.txt", dir.path() / "link");
    struct Case {
        std::string path;
        ReadLimits limits;
        std::optional<std::string> error;
    };
    // The same link is read under the default limits and refused under own_file. The file holds
    // the 5 bytes "bytes": a cap of 4 refuses it and a cap of 5 accepts it, so the cap itself is
    // still an allowed size. The numbers in the texts are Linux errno values.
    const Case cases[] = {
        {dir.str() + "/file.txt", {}, std::nullopt},
        {dir.str() + "/link", {}, std::nullopt},
        {dir.str() + "/link", own_file, "Too many levels of symbolic links (os error 40)"},
        {dir.str() + "/fifo", {}, "Not a regular file"},
        {"/dev/zero", {}, "Not a regular file"},
        {dir.str() + "/folder", {}, "Is a directory (os error 21)"},
        {dir.str() + "/file.txt", {4, true}, "File too large (os error 27)"},
        {dir.str() + "/file.txt", {5, true}, std::nullopt},
        {dir.str() + "/missing", {}, "No such file or directory (os error 2)"},
    };
    for (const Case& c : cases) EXPECT_EQ(read_error(c.path, c.limits), c.error) << c.path;
    // read_text_file reports the same refusal as an empty optional instead of an exception.
    EXPECT_EQ(read_text_file(dir.str() + "/fifo"), std::nullopt);
}

TEST(SafeReader, ReadsWholeFilesOfEverySize) {
    TempDir dir;
    // Size 0 must give an empty string, not an error. With pieces of 1000 bytes, 65536 ends in a
    // short piece of 536, while 300000 ends exactly on a piece boundary, so the end shows only as
    // a further read of 0.
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(65536), std::size_t(300000)}) {
        std::string bytes(size, '\0');
        // The alphabet repeats every 26 bytes and 1000 is no multiple of 26, so a piece that was
        // lost, doubled or swapped would break the pattern.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = char('a' + i % 26);
        dir.write("f", bytes);
        EXPECT_EQ(read_file(dir.str() + "/f"), bytes) << size;
        EXPECT_EQ(read_in_pieces(dir.str() + "/f"), bytes) << size;
    }
    // Kernel files state no size; they are read to their end.
    const std::string status = read_file("/proc/self/status");
    // The newline pins the match to the start of a line; without it "PPid:" would satisfy the
    // check as well.
    EXPECT_NE(status.find("\nPid:"), std::string::npos);
}

TEST(SafeReader, AFileGrowingPastTheCapWhileReadInPiecesFails) {
    TempDir dir;
    const std::string path = dir.write("f", std::string(100, 'a')).string();
    // The file has 100 bytes here, under the cap of 150, so opening succeeds and the cap has to be
    // enforced again by the later reads.
    FileReader file(path, {150, true});
    char piece[64];
    EXPECT_EQ(file.read(piece), 64u);
    {
        // Appending grows the very file the reader holds open, to 200 bytes. The fclose must come
        // before the next read, because until then the new bytes may sit in the stdio buffer.
        std::FILE* grow = std::fopen(path.c_str(), "a");
        ASSERT_NE(grow, nullptr);
        std::fputs(std::string(100, 'b').c_str(), grow);
        std::fclose(grow);
    }
    // Two reads make 128 bytes, still within 150. A third full piece would make 192, so that one
    // must throw.
    EXPECT_EQ(file.read(piece), 64u);
    try {
        file.read(piece);
        // Reached only when the read returned normally; without this line a missing exception
        // would pass unnoticed.
        ADD_FAILURE() << "read past the cap";
    } catch (const FileError& e) {
        EXPECT_EQ(e.code, EFBIG);
    }
}

TEST(SafeWriter, ReplacesWholeAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string target = dir.str() + "/autoexec.cfg";
    write_file(target, "new file");
    EXPECT_EQ(read_all(target), "new file");
    ::chmod(target.c_str(), 0600);
    // The mode was narrowed to 0600 between the two writes, so the replacement has to take over
    // the mode of the file it replaces.
    write_file(target, "second");
    EXPECT_EQ(read_all(target), "second");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // names_in lists dot names too, so a staging file left by either write would appear here.
    EXPECT_EQ(names_in(dir.str()), std::vector<std::string>{"autoexec.cfg"});

    // A missing folder fails before anything is made.
    EXPECT_THROW(write_file(dir.str() + "/none/file", "x"), FileError);
}

TEST(SafeWriter, CopyNamesNeverFollowALink) {
    TempDir dir;
    dir.write("elsewhere.txt", "keep me");
    const std::string link = dir.str() + "/cs2_video.txt.bak";
    fs::create_symlink(dir.path() / "elsewhere.txt", link);
    // The name written to is itself a link. The write must put a regular file in place of the link
    // and leave the file it points at alone, which the next three checks confirm.
    write_file(link, "written", copy_of(HeldFile(dir.str() + "/elsewhere.txt")));
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(read_all(link), "written");
    EXPECT_EQ(read_all(dir.path() / "elsewhere.txt"), "keep me");

    // A new file never takes a name a link holds, dangling or not.
    fs::create_symlink(dir.path() / "elsewhere.txt", dir.path() / "backup.cfg");
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling.cfg");
    // A taken name is an ordinary outcome for write_new_file: it returns false, where other
    // failures throw FileError.
    EXPECT_FALSE(write_new_file(dir.str() + "/backup.cfg", "x"));
    EXPECT_FALSE(write_new_file(dir.str() + "/dangling.cfg", "x"));
    // Creating a file through a dangling link would make the link's target, so the target must
    // still be absent.
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
    EXPECT_EQ(read_all(dir.path() / "elsewhere.txt"), "keep me");
    EXPECT_TRUE(write_new_file(dir.str() + "/fresh.cfg", "whole"));
    EXPECT_EQ(read_all(dir.path() / "fresh.cfg"), "whole");
    EXPECT_EQ(names_in(dir.str()), (std::vector<std::string>{"backup.cfg", "cs2_video.txt.bak", "dangling.cfg",
                                                             "elsewhere.txt", "fresh.cfg"}));
}

TEST(SafeWriter, NewFilesHonourTheUmaskAndReplacedOnesKeepTheirMode) {
    TempDir dir;
    const std::string kept = dir.write("kept.cfg", "old").string();
    ::chmod(kept.c_str(), 0644);
    auto mode_of = [&](const std::string& name) {
        struct stat info {};
        EXPECT_EQ(::stat((dir.path() / name).c_str(), &info), 0) << name;
        return info.st_mode & 0777;
    };
    // The umask belongs to the whole process, so the old value is kept and put back before the
    // modes are checked. The checks in between are EXPECTs, since a failed ASSERT would return
    // early and leave later tests with the changed mask.
    const mode_t before = ::umask(077);
    write_file(dir.str() + "/new.cfg", "x");
    EXPECT_TRUE(write_new_file(dir.str() + "/session_1.json", "{}"));
    write_file(kept, "new");
    ::umask(027);
    EXPECT_TRUE(write_new_file(dir.str() + "/1_rollback.json", "{}"));
    ::umask(before);
    // New files start from 0666 less the mask: 077 leaves 0600 and 027 leaves 0640. The replaced
    // file was written under 077 yet keeps 0644, so the mask must not touch a mode that is carried
    // over.
    EXPECT_EQ(mode_of("new.cfg"), 0600u);
    EXPECT_EQ(mode_of("session_1.json"), 0600u);
    EXPECT_EQ(mode_of("1_rollback.json"), 0640u);
    EXPECT_EQ(mode_of("kept.cfg"), 0644u);
}

TEST(SafeWriter, RefusesContentNoReaderCouldTakeBack) {
    TempDir dir;
    const std::string target = dir.write("autoexec.cfg", "exec old").string();
    // One byte above the readers' limit, the smallest content that has to be refused.
    const std::string too_big(max_read_bytes + 1, 'x');
    auto error_of = [](const std::function<void()>& write) -> std::string {
        try {
            write();
        } catch (const FileError& e) {
            return e.what();
        }
        // A write that goes through yields this text, so the comparison fails with a readable
        // message.
        return "written";
    };
    EXPECT_EQ(error_of([&] { write_file(target, too_big); }), "File too large (os error 27)");
    EXPECT_EQ(error_of([&] { write_new_file(dir.str() + "/autoexec_1.cfg", too_big); }),
              "File too large (os error 27)");
    EXPECT_EQ(read_all(target), "exec old");
    // The refused new file must not exist even as an empty name, and no staging file may remain.
    EXPECT_EQ(names_in(dir.str()), std::vector<std::string>{"autoexec.cfg"});
}

TEST(SafeWriter, AWriteSweepsOnlyItsOwnStaleStagingFilesFromItsFolder) {
    TempDir dir;
    auto aged = [&](const std::string& name, long seconds_ago) {
        // Both times are set. AT_SYMLINK_NOFOLLOW ages the link itself; otherwise the call would
        // change elsewhere.txt and the link would stay fresh.
        const timespec when{::time(nullptr) - seconds_ago, 0};
        const timespec times[2] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir.path() / name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << name;
    };
    // The prefix is followed by 24 letters or digits. One character more, as in the last of the
    // players' names, makes it a foreign file.
    const std::string ours = ".varnholt-staging-0123456789abcdefghijABCD";
    const std::string running = ".varnholt-staging-ZZZZZZZZZZZZZZZZZZZZZZZZ";
    // A player's own names, the shape older writers used among them, stay.
    const std::vector<std::string> players = {".notes.tmp-backup", ".autoexec.cfg.tmp-Ab12Cd",
                                              ".varnholt-staging-short", ours + "x"};
    for (const std::string& name : players) dir.write(name, "the player's");
    for (const std::string& name : {ours, running, std::string("elsewhere.txt")}) dir.write(name, "left");
    // The link and the folder have a fitting name and age but are not regular files, so the sweep
    // must leave them.
    const std::string linked = ".varnholt-staging-LinkLinkLinkLinkLinkLink";
    const std::string folder = ".varnholt-staging-DirDirDirDirDirDirDirDir";
    fs::create_symlink(dir.path() / "elsewhere.txt", dir.path() / linked);
    fs::create_directory(dir.path() / folder);
    // Ageing comes after all the files are written, because writing sets the modification time to
    // now.
    for (const std::string& name : players) aged(name, 3600);
    for (const std::string& name : {ours, linked, folder}) aged(name, 3600);
    aged(running, 60);  // a write still under way

    // An ordinary write triggers the sweep. Of the names in the folder only `ours` meets every
    // condition: shape, age and kind.
    write_file(dir.str() + "/autoexec.cfg", "exec new");
    std::vector<std::string> left = players;
    left.insert(left.end(), {running, linked, folder, "autoexec.cfg", "elsewhere.txt"});
    std::sort(left.begin(), left.end());
    EXPECT_EQ(names_in(dir.str()), left);
    EXPECT_EQ(read_all(dir.path() / "elsewhere.txt"), "left");
}

TEST(SafeWriter, FullDiskLeavesTheOldFileAndNoTemporaryFile) {
    test::SmallDisk disk(64 * 1024);
    VH_REQUIRE_SMALL_DISK(disk);
    const std::string target = disk.at("localconfig.vdf");
    // Written while there is still room, so there is an old file to lose once the disk is full.
    write_file(target, "old settings");
    disk.fill();
    const std::string big(32 * 1024, 'x');
    EXPECT_THROW(write_file(target, big), FileError);
    EXPECT_THROW(write_new_file(disk.at("autoexec_1.cfg"), big), FileError);
    // The callbacks turn a number into a path and into content. A full disk must end the call with
    // an error and leave no file under a numbered name.
    EXPECT_THROW(
        create_unique_file(
            1, [&](std::uint64_t n) { return disk.at("b" + std::to_string(n)); }, [&](std::uint64_t) { return big; }),
        FileError);
    EXPECT_EQ(read_all(target), "old settings");
    EXPECT_EQ(names_in(disk.at("")), (std::vector<std::string>{"filler", "localconfig.vdf"}));
}

TEST(SafeWriter, ConcurrentWritersEachLeaveAWholeFile) {
    TempDir dir;
    const std::string target = dir.str() + "/cs2_video.txt";
    std::vector<std::string> versions;
    // Eight versions, 'a' to 'h', each one letter repeated 20000 times, so a mix of two writes
    // shows as a second letter and a partial one as a wrong size.
    for (char c = 'a'; c < 'i'; ++c) versions.emplace_back(20000, c);
    std::atomic<bool> torn{false};
    {
        // Each jthread joins when the vector is destroyed at the end of this block, so all 200
        // writes are done before the checks below.
        std::vector<std::jthread> writers;
        for (const std::string& version : versions)
            writers.emplace_back([&] {
                for (int i = 0; i < 25; ++i) {
                    write_file(target, version);
                    // Another thread may have replaced the file since the write above, so the test
                    // asks only for some whole version, not for its own.
                    const std::string seen = read_file(target);
                    if (seen.size() != 20000 || seen.find_first_not_of(seen[0]) != std::string::npos) torn = true;
                }
            });
    }
    EXPECT_FALSE(torn);
    EXPECT_EQ(names_in(dir.str()), std::vector<std::string>{"cs2_video.txt"});
}

TEST(SafeWriter, StagingNamesAreKnownByTheirShape) {
    for (const char* name :
         {".varnholt-staging-0123456789abcdefghijABCD", ".varnholt-staging-000000000000000000000000"})
        EXPECT_TRUE(is_staging_name(name)) << name;
    // The near misses have 23 characters after the prefix, 25 characters, a dash among the 24, and
    // no leading dot.
    for (const char* name : {"autoexec.cfg", ".autoexec.cfg.tmp-Ab12Cd", ".notes.tmp-backup",
                             ".varnholt-staging-0123456789abcdefghijABC", ".varnholt-staging-0123456789abcdefghijABCDE",
                             ".varnholt-staging-0123456789abcdefghij-BCD", "varnholt-staging-0123456789abcdefghijABCD"})
        EXPECT_FALSE(is_staging_name(name)) << name;
}

TEST(FileTurn, SpellingsOfOneFileShareOneKey) {
    TempDir dir;
    // Only the folder is made. The keys are taken for files that do not exist yet, so a key must
    // not depend on the file being there.
    fs::create_directories(dir.path() / "cfg");
    fs::create_directory_symlink(dir.path() / "cfg", dir.path() / "linked");
    const std::string key = file_turn_key(dir.str() + "/cfg/autoexec.cfg");
    for (const std::string& other : {dir.str() + "/cfg/../cfg/autoexec.cfg", dir.str() + "//cfg/./autoexec.cfg",
                                     dir.str() + "/linked/autoexec.cfg"})
        EXPECT_EQ(file_turn_key(other), key) << other;
    // A neighbour in the same folder needs its own key, so the file name has to be part of it.
    EXPECT_NE(file_turn_key(dir.str() + "/cfg/cs2_video.txt"), key);
}

}  // namespace
}  // namespace vh::platform
