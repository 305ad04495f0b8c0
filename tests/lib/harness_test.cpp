/*
 * Runs commands through the test harness as the page would call them and compares the printed
 * answers literally. Single calls check one answer and, in places, the exit code; session mode
 * feeds several lines to one run and gets one JSON line for each answer. Commands that look at the
 * user's files get a fresh temporary home, so the results do not depend on the machine.
 */
#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace {

using vh::test::invoke;

// Each answer is a JSON string, quotes included. Names are matched exactly, so the trailing blank
// of "detect_cs2 " shows up as two blanks in its refusal. Keys are matched exactly too: cfg_path
// does not stand in for cfgPath. With "lines" given twice the last one counts, so the error speaks
// of the string "y" and not of the integer 1 in the first.
TEST(Harness, ArgumentRefusalsAsThePageSeesThem) {
    const struct {
        const char* command;
        const char* args;
        const char* answer;
    } cases[] = {
        {"Detect_cs2", "{}", R"("Command Detect_cs2 not found")"},
        {"detect_cs2 ", "{}", R"("Command detect_cs2  not found")"},
        {"restore_backup", "{}",
         R"("invalid args `backupPath` for command `restore_backup`: command restore_backup missing required key backupPath")"},
        {"write_autoexec", R"({"cfg_path":"x","lines":[]})",
         R"("invalid args `cfgPath` for command `write_autoexec`: command write_autoexec missing required key cfgPath")"},
        {"detect_cs2", R"({"overridePath":5})",
         R"("invalid args `overridePath` for command `detect_cs2`: invalid type: integer `5`, expected a string")"},
        {"write_autoexec", R"({"cfgPath":"x","lines":[1]})",
         R"("invalid args `lines` for command `write_autoexec`: invalid type: integer `1`, expected a string")"},
        {"write_autoexec", R"({"lines":[1],"cfgPath":"x","lines":"y"})",
         R"("invalid args `lines` for command `write_autoexec`: invalid type: string \"y\", expected a sequence")"},
        {"load_session", "[]",
         R"("invalid args `sessionId` for command `load_session`: command load_session missing required key sessionId")"},
    };
    for (const auto& c : cases) {
        const auto run = invoke(c.command, c.args);
        EXPECT_EQ(run.out, c.answer) << c.command << " " << c.args;
        EXPECT_EQ(run.exit_code, 1);
    }
}

// A string or an array is accepted where a command needs no key. The array must give the same
// output as an empty object; list_backups finds nothing in the new home and prints an empty list.
TEST(Harness, NonObjectPayloadsReadAsObjectsWithoutKeys) {
    vh::test::TempDir home;
    const vh::test::HarnessOptions in_home{{{"HOME", home.str()}, {"APPDATA", home.str()}}, ""};
    EXPECT_EQ(invoke("list_backups", "\"x\"", in_home).out, "[]");
    const auto from_array = invoke("read_current_config", "[1,2]", in_home);
    EXPECT_EQ(from_array.exit_code, 0);
    EXPECT_EQ(from_array.out, invoke("read_current_config", "{}", in_home).out);
}

// With a bytes payload the message differs from that of a missing key, although the same key is
// named.
TEST(Harness, BytesPayloadFailsTheFirstKey) {
    const auto run = vh::test::run_harness({"--bytes", "load_session"});
    EXPECT_EQ(run.out,
              R"("invalid args `sessionId` for command `load_session`: command load_session expected a value for )"
              R"(key sessionId but the IPC call used a bytes payload")");
}

// A "?" line names the keys the command looked up, in reading order: the first failing key
// ends the reading, and a key no command reads is never named.
TEST(Harness, SessionModeNamesTheKeysACommandRead) {
    vh::test::TempDir home;
    const auto lines = vh::test::run_session(
        "? restore_backup {}\n? write_autoexec {\"lines\":[],\"cfgPath\":1,\"extra\":2}\n? list_backups {\"x\":1}\n",
        {{{"HOME", home.str()}, {"APPDATA", home.str()}}, ""});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with(R"(missing required key backupPath","keys":["backupPath"]})")) << lines[0];
    // cfgPath is read first even though "lines" comes first in the payload. Its wrong type ends
    // the reading, so "lines" is not listed, and "extra" is not either.
    EXPECT_TRUE(lines[1].ends_with(R"(expected a string","keys":["cfgPath"]})")) << lines[1];
    EXPECT_EQ(lines[2], R"({"command":"list_backups","ok":true,"value":[],"keys":[]})");
}

TEST(Harness, SessionModePrintsOneLinePerAnswer) {
    const auto lines = vh::test::run_session("Nope {}\nsleep 1\nrestore_backup {\"backupPath\":1}\n");
    // Three lines go in but two answers come out, since sleep prints nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"command":"Nope","ok":false,"error":"Command Nope not found"})");
    EXPECT_EQ(lines[1], R"({"command":"restore_backup","ok":false,"error":"invalid args `backupPath` for command )"
                        R"(`restore_backup`: invalid type: integer `1`, expected a string"})");
}

}  // namespace
