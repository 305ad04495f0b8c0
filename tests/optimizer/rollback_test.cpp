/*
 * Checks the two rollback commands from the outside: tests plant hand-written rollback files in a
 * Sandbox, run a command and compare its output text. What the fake tools recorded shows which
 * entries were replayed, and the files left in the folder show whether the rollback counted as
 * complete. Fake answers and keys have to be in place before the run, because a tool without a
 * fake cannot be started at all. Ordinary failures come back as a JSON object with success false,
 * while command errors exit with 1 and print a bare JSON string.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include "sandbox.hpp"

namespace {

using vh::test::Sandbox;
using vh::test::ToolReply;

// Label and entries are pasted in unescaped, so callers pass text that is already valid inside
// JSON, and entries as comma-separated objects without the brackets. backup_json("B", 200) gives
// {"label": "B", "created_at_unix": 200, "entries": []}.
std::string backup_json(const std::string& label, std::uint64_t created, const std::string& entries = "") {
    return R"({"label": ")" + label + R"(", "created_at_unix": )" + std::to_string(created) + R"(, "entries": [)" +
           entries + "]}";
}

// Has no trailing comma, so tests that add entries after it start their text with one.
constexpr const char* kSchemeEntry = R"({"type": "PowerScheme", "guid": "381b4222-f694-41f0-9685-ff5bb260df2e"})";

TEST(Rollback, NoFolderMeansNoBackupAndCreatesNothing) {
    Sandbox box;
    EXPECT_EQ(box.run("get_last_optimizer_backup").out, "null");
    // Having nothing to restore is an unsuccessful result but not a command error, hence exit code
    // 0 next to success false.
    const auto restore = box.run("restore_last_optimizer_backup");
    EXPECT_EQ(restore.exit_code, 0);
    EXPECT_EQ(restore.out, R"({"name":"Optimizer Rollback","success":false,"message":"No optimizer backup found"})");
    // The Sandbox constructor does not make this folder, so finding it here would mean that one of
    // the commands did.
    EXPECT_FALSE(std::filesystem::exists(box.backups_dir()));
}

TEST(Rollback, NewestIsByContentTimeAmongReadableJsonFiles) {
    Sandbox box;
    // The name starts with the lowest number but the content holds the highest readable time, 300,
    // so sorting by name would pick another file.
    box.plant_backup("100_Older_name.json", backup_json("Content newest", 300));
    box.plant_backup("200_B.json", backup_json("B", 200));
    // Planted before its twin "Tie a", so the expected order cannot come from the order of
    // creation.
    box.plant_backup("250_tie_b.json", backup_json("Tie b", 250));
    box.plant_backup("250_tie_a.json", backup_json("Tie a", 250));
    // The upper-case extension keeps this file out, although its time of 900 would beat all the
    // readable ones.
    box.plant_backup("900_upper.JSON", backup_json("Upper", 900));
    // The closing brace is missing, so the text does not parse.
    box.plant_backup("901_broken.json", R"({"label": "Broken", "created_at_unix": 901)");
    box.plant_backup("902_foreign.json", R"({"something": "else"})");
    // The byte 0xFF can never occur in UTF-8, which makes a file that is otherwise well formed
    // unreadable.
    box.plant_backup("903_bytes.json", "{\"label\": \"\xff\", \"created_at_unix\": 903, \"entries\": []}");
    std::filesystem::create_directories(box.backups_dir() / "904_folder.json");

    // Goes into the expected JSON as it is, which works as long as the temp path has no character
    // that JSON escapes.
    const std::string folder = box.backups_dir().string();
    EXPECT_EQ(box.run("get_last_optimizer_backup").out,
              R"({"filename":"100_Older_name.json","path":")" + folder +
                  R"(/100_Older_name.json","label":"Content newest","created_at_unix":300})");

    // Each full rollback removes the newest file; ties go by file name.
    std::vector<std::string> labels;
    // One run for each readable file. Their entry lists are empty, so every restore succeeds and
    // deletes its file, which lets the next run see the next one: 300, 250 (a), 250 (b), 200.
    for (int i = 0; i < 4; ++i) {
        labels.push_back(box.run("restore_last_optimizer_backup").out);
    }
    EXPECT_EQ(
        labels,
        (std::vector<std::string>{
            R"({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for Content newest"})",
            R"({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for Tie a"})",
            R"({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for Tie b"})",
            R"({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for B"})",
        }));
    EXPECT_EQ(box.run("get_last_optimizer_backup").out, "null");
    // The five are 900 to 904; the folder 904_folder.json is counted too, since backup_files lists
    // names of any kind.
    EXPECT_EQ(box.backup_files().size(), 5u);  // the unreadable ones stay where they are
}

TEST(Rollback, ReplaysPowerEntriesLastFirstThenDeletesTheFile) {
    Sandbox box;
    // Puts a powercfg on PATH that answers any arguments; without it the entries would fail with a
    // start error.
    box.tools.otherwise("powercfg");
    box.plant_backup(
        "10_Disable_CPU_Core_Parking.json",
        backup_json("Disable CPU Core Parking", 10,
                    std::string(kSchemeEntry) +
                        R"(, {"type": "PowerAcValue", "subgroup": "SUB_PROCESSOR", "setting": "CPMINCORES", "value": 5},
                                        {"type": "PowerAcValue", "subgroup": "SUB_PROCESSOR", "setting": "CPMAXCORES", "value": null})"));
    EXPECT_EQ(
        box.run("restore_last_optimizer_backup").out,
        R"({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for Disable CPU Core Parking"})");
    // Entries are undone from the last to the first, so the state recorded first is the one left
    // in the end. CPMAXCORES with a null value makes no call, CPMINCORES makes two because the
    // scheme is activated again after the change, and the recorded scheme comes last.
    EXPECT_EQ(box.tools.call_lines(), (std::vector<std::string>{
                                          "powercfg -setacvalueindex SCHEME_CURRENT SUB_PROCESSOR CPMINCORES 5",
                                          "powercfg -setactive SCHEME_CURRENT",
                                          "powercfg /setactive 381b4222-f694-41f0-9685-ff5bb260df2e",
                                      }));
    EXPECT_TRUE(box.backup_files().empty());
}

TEST(Rollback, ServiceEntryAlwaysCountsAsRestored) {
    Sandbox box;
    // Every sc call fails with exit code 5, yet the rollback below must still report success and
    // delete its file.
    box.tools.otherwise("sc", {"[SC] OpenService FAILED 5:\r\n\r\nAccess is denied.\r\n", "", 5});
    box.plant_backup("10_Disable_SysMain__Superfetch_.json",
                     backup_json("Disable SysMain (Superfetch)", 10,
                                 R"({"type": "Service", "name": "SysMain", "start_type": "auto", "was_running": true},
                                    {"type": "Service", "name": "SysMain", "was_running": false})"));
    // The j delimiter is needed because the message contains a closing parenthesis followed by a
    // quote, which would end a plain raw string early.
    EXPECT_EQ(
        box.run("restore_last_optimizer_backup").out,
        R"j({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for Disable SysMain (Superfetch)"})j");
    // The second entry is replayed first: it has no start_type, so it gives only the stop. The
    // first entry then gives the config call and, as was_running is true, the start.
    EXPECT_EQ(box.tools.call_lines(), (std::vector<std::string>{
                                          "sc stop SysMain",
                                          "sc config SysMain start= auto",
                                          "sc start SysMain",
                                      }));
    EXPECT_TRUE(box.backup_files().empty());
}

TEST(Rollback, FailuresAreJoinedInReplayOrderAndTheFileStays) {
    Sandbox box;
    // The second text of the reply must turn up in the message unchanged, with its line end.
    box.tools.on("powercfg", "/setactive 381b4222-f694-41f0-9685-ff5bb260df2e",
                 {"", "Invalid Parameters -- try \"/?\" for help\r\n", 1});
    // With sc available, a Service entry that slipped through would show up in call_lines instead
    // of failing for lack of the tool.
    box.tools.otherwise("sc");
    // After the valid scheme, each entry is refused for its own reason: a path with "..", a Run
    // value, a switch in place of a GUID, an unlisted power setting and an unlisted service. The
    // messages are expected in reverse, so Spooler comes first and the powercfg error last.
    const std::string entries =
        std::string(kSchemeEntry) +
        R"(, {"type": "RegistryDword", "hive": "LocalMachine", "path": "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\..\\..\\Other", "name": "TcpAckFrequency", "value": 1},
           {"type": "RegistryString", "hive": "CurrentUser", "path": "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "name": "x", "value": "evil.exe"},
           {"type": "PowerScheme", "guid": "/hibernate"},
           {"type": "PowerAcValue", "subgroup": "SUB_SLEEP", "setting": "STANDBYIDLE", "value": 0},
           {"type": "Service", "name": "Spooler", "start_type": "disabled", "was_running": false})";
    box.plant_backup("10_Planted.json", backup_json("Planted", 10, entries));

    EXPECT_EQ(
        box.run("restore_last_optimizer_backup").out,
        R"({"name":"Optimizer Rollback","success":false,"message":"Rollback partially failed for Planted: )"
        R"(Refused Service Spooler: not a service state the optimizer changes; )"
        R"(Refused PowerAcValue SUB_SLEEP STANDBYIDLE: not a setting the optimizer changes; )"
        R"(Refused PowerScheme /hibernate: not a scheme GUID; )"
        R"(Refused RegistryString CurrentUser\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\x: not a value the optimizer changes; )"
        R"(Refused RegistryDword LocalMachine\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\..\\..\\Other\\TcpAckFrequency: not a value the optimizer changes; )"
        R"(Invalid Parameters -- try \"/?\" for help\r\n"})");
    // Only the one entry a tweak could have written reached a tool.
    EXPECT_EQ(box.tools.call_lines(),
              (std::vector<std::string>{"powercfg /setactive 381b4222-f694-41f0-9685-ff5bb260df2e"}));
    // One failed entry is enough to keep the whole file.
    EXPECT_EQ(box.backup_files(), (std::vector<std::string>{"10_Planted.json"}));
}

// Pairs entries that are accepted with close variants that are refused, one entry per rollback
// file.
TEST(Rollback, OnlyTextsAndNumbersATweakRecordsAreReplayed) {
    // The doubled backslashes are JSON escapes inside a raw string, so the command reads single
    // ones. The same holds for \n in the second case, which becomes a real line feed and gets the
    // value refused.
    const std::string layers =
        R"("hive": "CurrentUser", "path": "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers")";
    const std::string exe = R"(C:\\Games\\cs2.exe)";
    const struct {
        std::string entry;
        bool replayed;
    } cases[] = {
        {R"({"type": "RegistryString", )" + layers + R"(, "name": ")" + exe +
             R"(", "value": "~ RUNASADMIN HIGHDPIAWARE"})",
         true},
        {R"({"type": "RegistryString", )" + layers + R"(, "name": ")" + exe + R"(", "value": "~ RUN\nAS"})", false},
        {R"({"type": "RegistryString", )" + layers + R"(, "name": "C:\\Windows\\other.exe", "value": "~ RUNASADMIN"})",
         false},
        {R"({"type": "RegistryString", "hive": "CurrentUser", "path": "Control Panel\\Mouse", "name": "MouseThreshold2", "value": "10"})",
         true},
        {R"({"type": "RegistryString", "hive": "CurrentUser", "path": "Control Panel\\Mouse", "name": "MouseSpeed", "value": "5"})",
         false},
        {R"({"type": "PowerAcValue", "subgroup": "SUB_PROCESSOR", "setting": "CPMINCORES", "value": 500})", false},
    };
    for (const auto& c : cases) {
        Sandbox box;
        // Needed for the CPMINCORES case: without a powercfg the value 500 would fail anyway, and
        // the case would not show that the number itself is refused.
        box.tools.otherwise("powercfg");
        // With the Mouse key present, the refusal of MouseSpeed "5" cannot be put down to a
        // missing key.
        box.plant_key(vh::platform::registry::Hive::current_user, "Control Panel\\Mouse");
        box.plant_backup("10_Case.json", backup_json("Case", 10, c.entry));
        const std::string out = box.run("restore_last_optimizer_backup").out;
        EXPECT_EQ(out.find("\"success\":true") != std::string::npos, c.replayed) << c.entry << "\n" << out;
        // The file must go exactly when the entry was replayed.
        EXPECT_EQ(box.backup_files().size(), c.replayed ? 0u : 1u);
    }
}

TEST(Rollback, AFileThatCannotBeRemovedIsAnErrorNotSuccess) {
    Sandbox box;
    box.plant_backup("10_Note.json", backup_json("Note", 10, R"({"type": "Note", "message": "x"})"));
    // A mount point cannot be unlinked, not even by root.
    const std::string file = (box.backups_dir() / "10_Note.json").string();
    // Binding the file onto itself makes it a mount point, so unlink gives "busy". Without root
    // the mount is not even tried, and a mount that fails skips the test as well.
    if (::geteuid() != 0 || ::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "needs root to pin the rollback file with a bind mount";
    // The result is kept and the mount released before any check, so that the temp folder can be
    // cleaned up afterwards.
    const auto run = box.run("restore_last_optimizer_backup");
    ::umount2(file.c_str(), MNT_DETACH);
    // The replay itself worked, but a file left behind could be replayed again, so this is a
    // command error with a bare string as output.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(
        run.out,
        R"j("Restored previous state for Note, but the rollback file could not be removed: Device or resource busy (os error 16)")j");
}

TEST(Rollback, ConcurrentRollbacksReplayEachFileOnce) {
    Sandbox box;
    for (int i = 1; i <= 4; ++i)
        box.plant_backup(std::to_string(i) + "_N.json",
                         backup_json("N" + std::to_string(i), i, R"({"type": "Note", "message": "x"})"));
    std::string script;
    // Six restores for four files, so two of them must find nothing left.
    for (int i = 0; i < 6; ++i) script += "& restore_last_optimizer_backup {}\n";
    const auto session = vh::test::run_session(script, {box.env, ""});
    std::size_t restored = 0;
    // Adds 1 for each line with the success text. A file replayed twice would push the sum above
    // 4, a lost one would leave it below.
    for (const std::string& line : session) restored += line.find("Restored previous state") != std::string::npos;
    EXPECT_EQ(restored, 4u);
    EXPECT_TRUE(box.backup_files().empty());
}

// Neither key is planted. A null value and an absent "value" member both mean that there was no
// value before, so the replay is a delete, and a missing key already satisfies it.
TEST(Rollback, AValueUnderAKeyThatIsGoneCountsAsDeleted) {
    Sandbox box;
    box.plant_backup(
        "10_Disable_MPO.json",
        backup_json(
            "Disable MPO", 10,
            R"j({"type": "RegistryDword", "hive": "LocalMachine", "path": "SOFTWARE\\Microsoft\\Windows\\Dwm", "name": "OverlayTestMode", "value": null},
                                    {"type": "RegistryString", "hive": "CurrentUser", "path": "Control Panel\\Mouse", "name": "MouseSpeed"})j"));
    EXPECT_EQ(box.run("restore_last_optimizer_backup").out,
              R"j({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for Disable MPO"})j");
    EXPECT_TRUE(box.backup_files().empty());
}

// No fake powercfg is registered and PATH holds only the fake tools, so starting it fails with
// error 2 and the file is kept.
TEST(Rollback, AMissingPowercfgFailsWithTheStartError) {
    Sandbox box;
    box.plant_backup("10_High_Performance_Power_Plan.json",
                     backup_json("High Performance Power Plan", 10, kSchemeEntry));
    EXPECT_EQ(box.run("restore_last_optimizer_backup").out,
              R"({"name":"Optimizer Rollback","success":false,"message":"Rollback partially failed for High )"
              R"j(Performance Power Plan: No such file or directory (os error 2)"})j");
    EXPECT_EQ(box.backup_files().size(), 1u);
}

TEST(Rollback, NoDataFolderIsACommandError) {
    Sandbox box;
    // Both variables are made invalid UTF-8, so HOME cannot stand in for APPDATA.
    box.env["APPDATA"] = "\xff";
    box.env["HOME"] = "\xfe";
    for (const char* command : {"get_last_optimizer_backup", "restore_last_optimizer_backup"}) {
        const auto run = box.run(command);
        EXPECT_EQ(run.exit_code, 1);
        // The output is a JSON string, so the quotes around the value appear escaped, and the bad
        // byte shows as the replacement character U+FFFD (EF BF BD).
        EXPECT_EQ(run.out,
                  "\"Cannot find app data dir: environment variable was not valid unicode: \\\"\xEF\xBF\xBD\\\"\"");
    }
}

}  // namespace
