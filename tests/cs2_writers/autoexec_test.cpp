/*
 * Drives writing, listing and restoring autoexec.cfg through the commands, mostly as harness runs
 * on a temporary home. A write or restore first copies the file it is about to replace into
 * Brenlow/backups, and the listing shows those copies newest first. The failure tests hold to one
 * rule: when the input is refused, or the copy or the target folder cannot be made, the old file
 * keeps its content. Expected answers are compared as JSON text, error messages included.
 */
#include <sys/stat.h>

#include <filesystem>

#include "lib/command_handlers.hpp"
#include "platform/files/files.hpp"
#include "support/small_disk.hpp"
#include "writers_fixture.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

class AutoexecTest : public WritersTest {
protected:
    HarnessRun write_lines(const std::string& cfg, const std::string& lines_json) {
        return run("write_autoexec", "{\"cfgPath\":" + quoted(cfg) + ",\"lines\":" + lines_json + "}");
    }
    // The commands choose this folder themselves from the environment; it is never passed as an
    // argument.
    std::string backups() const { return at("Brenlow/backups"); }
};

TEST_F(AutoexecTest, WritesCopiesListsAndRestores) {
    // A missing cfg folder is created; the trailing separator is not doubled.
    HarnessRun first = write_lines(at("game/csgo/cfg") + "/", R"(["a","b"])");
    ASSERT_EQ(first.exit_code, 0) << first.out;
    const std::string autoexec = at("game/csgo/cfg/autoexec.cfg");
    EXPECT_EQ(first.out, quoted(autoexec));
    // Lines are joined by a line feed with none after the last, so "a" and "b" make 3 bytes, the
    // size expected of the first backup below.
    EXPECT_EQ(read_all(autoexec), "a\nb");
    EXPECT_FALSE(fs::exists(backups()));  // nothing to copy yet

    // Each write over an existing file keeps a copy, under its own name even
    // within one second.
    ASSERT_EQ(write_lines(at("game/csgo/cfg"), "[]").exit_code, 0);
    // An empty list of lines is valid and leaves an empty file, which the next write backs up as a
    // copy of 0 bytes.
    EXPECT_EQ(read_all(autoexec), "");
    ASSERT_EQ(write_lines(at("game/csgo/cfg"), R"(["bind x jump"])").exit_code, 0);

    HarnessRun listed = run("list_backups", "{}");
    ASSERT_EQ(listed.exit_code, 0);
    json::Value list = json::parse(listed.out);
    // Three writes leave two copies, as the first had nothing to replace. The assertion also
    // guards the indexing that follows.
    ASSERT_EQ(list.as_array().size(), 2u);
    const json::Value& newer = list.as_array()[0];
    const json::Value& older = list.as_array()[1];
    // The newer name must sort higher as text, even when both copies were made in the same second.
    EXPECT_GT(newer.find("filename")->as_string(), older.find("filename")->as_string());
    EXPECT_EQ(older.find("size_bytes")->as_unsigned(), 3u);
    EXPECT_EQ(newer.find("size_bytes")->as_unsigned(), 0u);
    EXPECT_EQ(older.find("path")->as_string(), backups() + "/" + older.find("filename")->as_string());
    EXPECT_NE(older.find("created_at")->as_string(), "unknown");
    // Parsing would hide the order of the keys, so the raw text is checked: its first 13
    // characters must open with filename.
    EXPECT_EQ(listed.out.substr(0, 13), R"([{"filename":)");

    const std::string older_path = older.find("path")->as_string();
    HarnessRun restored = run("restore_backup", "{\"backupPath\":" + quoted(older_path) +
                                                    ",\"cfgPath\":" + quoted(at("game/csgo/cfg")) + "}");
    EXPECT_EQ(restored.exit_code, 0);
    EXPECT_EQ(restored.out, "null");
    EXPECT_EQ(read_all(autoexec), "a\nb");
    // Restoring copies the backup and does not move it, so the same one can be restored again.
    EXPECT_EQ(read_all(older_path), "a\nb");

    // The file the restore replaced is the newest backup, so the restore can be undone.
    json::Value after = json::parse(run("list_backups", "{}").out);
    ASSERT_EQ(after.as_array().size(), 3u);
    const std::string replaced = after.as_array()[0].find("path")->as_string();
    EXPECT_EQ(read_all(replaced), "bind x jump");
    ASSERT_EQ(run("restore_backup",
                  "{\"backupPath\":" + quoted(replaced) + ",\"cfgPath\":" + quoted(at("game/csgo/cfg")) + "}")
                  .out,
              "null");
    EXPECT_EQ(read_all(autoexec), "bind x jump");
    // Undoing the restore is itself a restore and saves the file it replaces, which brings the
    // count from 3 to 4.
    EXPECT_EQ(json::parse(run("list_backups", "{}").out).as_array().size(), 4u);

    // A backup restored onto itself stays as it is, and nothing is added.
    home_.write("Brenlow/backups/autoexec.cfg", "self");
    const auto before = names_in(backups());
    ASSERT_EQ(run("restore_backup",
                  "{\"backupPath\":" + quoted(backups() + "/autoexec.cfg") + ",\"cfgPath\":" + quoted(backups()) + "}")
                  .out,
              "null");
    EXPECT_EQ(read_all(backups() + "/autoexec.cfg"), "self");
    EXPECT_EQ(names_in(backups()), before);
}

TEST_F(AutoexecTest, LinesTheGameWouldMisreadAreRefusedAndNothingWritten) {
    home_.write("cfg/autoexec.cfg", "old");
    const std::string line_break = quoted("Write failed: line contains a line break");
    const std::string control = quoted("Write failed: line contains a control character");
    struct Case {
        const char* lines;  // JSON
        const std::string& answer;
    };
    for (const Case& c : {
             // The bad line comes second here, so the lines have to be checked before the first
             // one is written. A carriage return alone already counts as a line break.
             Case{R"(["ok","bind a \"say hi\"\nquit"])", line_break}, Case{R"(["x\r"])", line_break},
             Case{R"(["say a\u0000quit"])", control}, Case{R"(["ok","say \u001b[31m"])", control},
             Case{R"(["say \u0007"])", control}, Case{R"(["say \u000b", "x"])", control},
             Case{R"(["say \u007f"])", control},
             Case{R"(["say \u0085"])", control},  // U+0085, a control character of the second block
         }) {
        HarnessRun r = write_lines(at("cfg"), c.lines);
        EXPECT_EQ(r.exit_code, 1) << c.lines;
        EXPECT_EQ(r.out, c.answer) << c.lines;
    }
    EXPECT_EQ(read_all(at("cfg/autoexec.cfg")), "old");
    // The refusal comes before the backup step, so not even the folder is created.
    EXPECT_FALSE(fs::exists(backups()));

    // A tab is a blank in cfg lines; other text beyond ASCII is kept as sent.
    ASSERT_EQ(write_lines(at("cfg"), R"(["bind\tx\t\"+jump\"","say caf\u00e9 \u00a0"])").exit_code, 0);
    // U+00A0 lies just past the control characters U+0080 to U+009F, so it passes where U+0085 was
    // refused.
    EXPECT_EQ(read_all(at("cfg/autoexec.cfg")), "bind\tx\t\"+jump\"\nsay caf\xc3\xa9 \xc2\xa0");
}

TEST_F(AutoexecTest, NoWriteWithoutItsBackupOrBeyondWhatReadsBack) {
    // An old file too large to copy is not replaced without its copy.
    const std::string autoexec = at("cfg/autoexec.cfg");
    home_.write("cfg/autoexec.cfg", "");
    // Resizing gives the file its length without writing the data, so going one byte over the
    // limit costs little time.
    fs::resize_file(autoexec, platform::max_read_bytes + 1);
    HarnessRun big_old = write_lines(at("cfg"), R"(["new"])");
    EXPECT_EQ(big_old.out, quoted("Write failed: File too large (os error 27)"));
    EXPECT_EQ(fs::file_size(autoexec), platform::max_read_bytes + 1);
    // The folder has been created by now, but no partial copy may stay in it.
    EXPECT_TRUE(fs::is_empty(backups()));

    // Content the reader would refuse is never written. The command is called
    // in this process: a harness run would spend seconds parsing the arguments.
    home_.write("cfg/autoexec.cfg", "old");
    // 64 lines of 1 MiB, the 64 line breaks between the lines and the final "y" make 67108929
    // bytes. This total must stay above platform::max_read_bytes for the test to mean anything.
    json::Array lines(64, json::Value(std::string(std::size_t(1) << 20, 'x')));
    lines.emplace_back("y");
    const Payload payload = Payload::of(json::Object{{"cfgPath", at("cfg")}, {"lines", std::move(lines)}});
    const Args args("write_autoexec", payload);
    // The context needs an event sink; this one drops whatever it is given.
    struct : EventSink {
        void emit(std::string_view, std::string) override {}
    } no_events;
    CommandContext ctx{args, no_events};
    try {
        commands::write_autoexec(ctx);
        // Reached only if the command returns normally. Called directly, it reports failure by
        // throwing CommandError, not through an exit code and output.
        ADD_FAILURE() << "written";
    } catch (const CommandError& e) {
        EXPECT_STREQ(e.what(), "Write failed: File too large (os error 27)");
    }
    EXPECT_EQ(read_all(autoexec), "old");
    // The size is refused before the old file is copied, so no backup is left behind for a write
    // that never happened.
    EXPECT_TRUE(fs::is_empty(backups()));
}

TEST_F(AutoexecTest, FullDiskUnderTheBackupsLeavesTheOldFile) {
    SmallDisk disk(256 * 1024);
    VH_REQUIRE_SMALL_DISK(disk);
    home_.write("cfg/autoexec.cfg", std::string(64 * 1024, 'a'));
    // The folder is made before the disk is filled; otherwise creating it could be the step that
    // fails, instead of writing the copy.
    fs::create_directories(disk.at("Brenlow/backups"));
    disk.fill();
    // HOME and APPDATA point to the full disk while cfg stays in the ordinary temporary home. The
    // new file itself would therefore fit, and the error has to come from the backup.
    HarnessRun r = invoke("write_autoexec", "{\"cfgPath\":" + quoted(at("cfg")) + ",\"lines\":[\"new\"]}",
                          {{{"HOME", disk.at("")}, {"APPDATA", disk.at("")}}, ""});
    EXPECT_EQ(r.out, quoted("Write failed: No space left on device (os error 28)"));
    EXPECT_EQ(read_all(at("cfg/autoexec.cfg")), std::string(64 * 1024, 'a'));
}

TEST_F(AutoexecTest, ListingKeepsOnlyCfgNamesNewestFirst) {
    EXPECT_EQ(run("list_backups", "{}").out, "[]");
    EXPECT_FALSE(fs::exists(backups()));  // listing creates nothing

    // Names are ordered as text, descending, so autoexec_999.cfg comes before
    // autoexec_1700000001.cfg although its number is smaller. The upper-case extension and the
    // bare ".cfg" are left out.
    for (const char* name : {"autoexec_1000.cfg", "autoexec_999.cfg", "autoexec_1700000000.cfg",
                             "autoexec_1700000001.cfg", "old.cfg", "notes.txt", "x.CFG", ".cfg"})
        home_.write(std::string("Brenlow/backups/") + name, "12345");
    fs::create_directories(backups() + "/folder.cfg");
    // Opening a FIFO to read can block until a writer appears, and /dev/zero never ends, so a
    // listing that opened its entries could hang here.
    ASSERT_EQ(::mkfifo((backups() + "/fifo.cfg").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", backups() + "/zero.cfg");
    fs::create_symlink(backups() + "/old.cfg", backups() + "/linked.cfg");

    json::Value list = json::parse(run("list_backups", "{}").out);
    std::vector<std::string> names;
    for (const json::Value& b : list.as_array()) names.push_back(b.find("filename")->as_string());
    // Only regular files are copies: no folder, FIFO or link is listed.
    EXPECT_EQ(names, (std::vector<std::string>{"old.cfg", "autoexec_999.cfg", "autoexec_1700000001.cfg",
                                               "autoexec_1700000000.cfg", "autoexec_1000.cfg"}));
    EXPECT_EQ(list.as_array()[0].find("size_bytes")->as_unsigned(), 5u);
}

TEST_F(AutoexecTest, RestoreFailures) {
    home_.write("cfg/autoexec.cfg", "current");
    home_.write("saved.cfg", "saved");
    home_.write("Brenlow/backups/kept.cfg", "kept");
    fs::create_directories(backups() + "/folder.cfg");
    fs::create_symlink(at("saved.cfg"), backups() + "/link.cfg");
    const std::string outside = quoted("Restore failed: the file is not in the backups folder");
    struct Case {
        std::string backup, cfg, answer;
    };
    // The message must repeat this path as passed, with its ".." part not resolved.
    const std::string missing = at("gone") + "/../gone.cfg";
    // Unlike a write, a restore does not create a missing cfg folder. The path through "../.."
    // starts inside the backups but leads to saved.cfg in the home, so comparing the start of the
    // text would not be enough to keep it out. The link does lie in the backups folder and fails
    // differently: error 40 is what Linux gives when a link is opened with O_NOFOLLOW.
    for (const Case& c : {
             Case{missing, at("cfg"), quoted("Backup file not found: " + missing)},
             Case{backups() + "/kept.cfg", at("no/cfg"),
                  quoted("Restore failed: No such file or directory (os error 2)")},
             Case{backups() + "/folder.cfg", at("cfg"), quoted("Restore failed: Is a directory (os error 21)")},
             // Only files of the backups folder, never through a link.
             Case{at("saved.cfg"), at("cfg"), outside},
             Case{at("cfg/autoexec.cfg"), at("cfg"), outside},
             Case{backups() + "/../../saved.cfg", at("cfg"), outside},
             Case{backups() + "/link.cfg", at("cfg"),
                  quoted("Restore failed: Too many levels of symbolic links (os error 40)")},
         }) {
        HarnessRun r =
            run("restore_backup", "{\"backupPath\":" + quoted(c.backup) + ",\"cfgPath\":" + quoted(c.cfg) + "}");
        EXPECT_EQ(r.out, c.answer) << c.backup;
    }
    EXPECT_EQ(read_all(at("cfg/autoexec.cfg")), "current");
    // Confirms that the failed restore into no/cfg did not create its parent either.
    EXPECT_FALSE(fs::exists(at("no")));
    // A failed restore copies nothing into the backups.
    EXPECT_EQ(names_in(backups()), (std::vector<std::string>{"folder.cfg", "kept.cfg", "link.cfg"}));
}

TEST_F(AutoexecTest, DataFolderThatCannotBeFound) {
    home_.write("cfg/autoexec.cfg", "old");
    // The byte 0xFF cannot occur in UTF-8, so no data folder can be derived from either variable.
    // The error text shows it as U+FFFD, the bytes EF BF BD.
    HarnessOptions no_data{{{"HOME", "\xff"}, {"APPDATA", "\xff"}}, ""};
    const std::string expected =
        quoted("Cannot find app data dir: environment variable was not valid unicode: \"\xef\xbf\xbd\"");
    EXPECT_EQ(invoke("list_backups", "{}", no_data).out, expected);
    HarnessRun w = invoke("write_autoexec", "{\"cfgPath\":" + quoted(at("cfg")) + ",\"lines\":[\"new\"]}", no_data);
    EXPECT_EQ(w.out, expected);
    // Without a data folder there is no place for the backup, so the write must stop before it
    // touches the old file.
    EXPECT_EQ(read_all(at("cfg/autoexec.cfg")), "old");
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// Two folders are blocked in turn by a regular file standing where a folder is needed. A failure
// on the cfg folder carries its own prefix, while one on the backups folder gives the bare system
// error.
TEST_F(WritersTest, AutoexecFolderFailuresLeaveTheOldFile) {
    home_.write("file", "x");
    home_.write("cfg/autoexec.cfg", "old");
    home_.write("Brenlow", "a file where the data folder belongs");
    HarnessRun no_cfg = run("write_autoexec", "{\"cfgPath\":" + quoted(at("file/cfg")) + ",\"lines\":[]}");
    EXPECT_EQ(no_cfg.out, quoted("Cannot create cfg dir: Not a directory (os error 20)"));
    HarnessRun no_backups = run("write_autoexec", "{\"cfgPath\":" + quoted(at("cfg")) + ",\"lines\":[\"new\"]}");
    EXPECT_EQ(no_backups.out, quoted("Not a directory (os error 20)"));
    EXPECT_EQ(read_all(at("cfg/autoexec.cfg")), "old");
}

}  // namespace
}  // namespace vh::test
