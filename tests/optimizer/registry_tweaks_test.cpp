/*
 * Runs each registry tweak as a command in a sandbox and follows it through its whole life: the
 * answer, the value written, the rollback file, the status field and the rollback. Tweaks that
 * change one value share a table and the same tests; those that change several have tests of their
 * own. The failure tests break the registry, fill it up or block the rollback folder. They
 * separate a failed write, which is answered as a result with success false, from an error, which
 * ends the command with exit code 1.
 */
#include <gtest/gtest.h>

#include "json/parse.hpp"
#include "json/writer.hpp"
#include "sandbox.hpp"
#include "support/small_disk.hpp"

namespace {

using vh::test::prints;
using vh::test::read_all;
using vh::test::Sandbox;
namespace reg = vh::platform::registry;
constexpr auto HKCU = reg::Hive::current_user;
constexpr auto HKLM = reg::Hive::local_machine;

// One field of the status answer.
bool status_of(const Sandbox& box, const std::string& key) {
    // Asks through the command itself, so the field is checked as a caller would see it.
    const auto status = vh::json::parse(box.run("get_optimization_status").out);
    const auto* field = status.find(key);
    // A field that is absent or not a boolean counts as false.
    return field && field->is_bool() && field->as_bool();
}

// The entries array of the only rollback file, compact.
std::string only_entries(const Sandbox& box) {
    const auto files = box.backup_files();
    // With no file or several, the count is returned in place of the entries, so the failed
    // comparison says how many there were.
    if (files.size() != 1) return "files: " + std::to_string(files.size());
    const vh::json::Value file = vh::json::parse(box.backup_text(files[0]));
    vh::json::Writer w;
    w.value(*file.find("entries"));
    return w.take();
}

// Only the start of the answer: each test adds the label and the closing quote and brace.
const std::string kRollbackOk =
    R"j({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for )j";

// One row describes a tweak from command to rollback, so a new tweak that writes a single DWORD
// can be covered by adding a row to the table below.
struct SingleValueCase {
    const char* command;
    reg::Hive hive;
    const char* path;
    const char* name;
    const char* label;
    // Type number and data: "4:5" is a DWORD of 5, and "1:" begins a text.
    const char* written;  // the value as registry_value shows it
    const char* status_key;
    // What the status field reads once the tweak is applied. It is false for HAGS, whose field
    // tells whether the feature is on, while the other fields tell whether the tweak is in place.
    bool status_after;
    const char* answer;
};

// The test for previous values takes the first row by its index, so that row has to stay
// disable_mpo.
const SingleValueCase kSingleValueTweaks[] = {
    {"disable_mpo", HKLM, "SOFTWARE\\Microsoft\\Windows\\Dwm", "OverlayTestMode", "Disable MPO", "4:5", "mpo_disabled",
     true,
     R"j({"name":"Disable MPO","success":true,"message":"OverlayTestMode=5 установлен. Перезагрузите ПК для применения."})j"},
    {"disable_hags", HKLM, "SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers", "HwSchMode", "Disable HAGS", "4:1",
     "hardware_accelerated_gpu_scheduling", false,
     R"j({"name":"Disable HAGS","success":true,"message":"Hardware Accelerated GPU Scheduling disabled. Restart required."})j"},
    {"set_timer_resolution", HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel",
     "GlobalTimerResolutionRequests", "Timer Resolution", "4:1", "timer_resolution_optimized", true,
     R"j({"name":"Timer Resolution","success":true,"message":"GlobalTimerResolutionRequests=1 set. Windows scheduler will honor 0.5ms timer requests. Restart required."})j"},
    {"enable_game_mode", HKCU, "Software\\Microsoft\\GameBar", "AutoGameModeEnabled", "Enable Game Mode", "4:1",
     "game_mode_enabled", true,
     R"j({"name":"Enable Game Mode","success":true,"message":"Game Mode enabled — Windows will prioritize game CPU scheduling"})j"},
    {"disable_steam_recording", HKCU, "SOFTWARE\\Valve\\Steam\\GameRecording", "CurrentRecordingMode",
     "Disable Steam Recording", "4:3", "steam_recording_disabled", true,
     R"j({"name":"Disable Steam Recording","success":true,"message":"Steam Game Recording отключён. Перезапустите Steam."})j"},
};

// Builds the expected entries text for a tweak with one value. `value` goes in as raw JSON, so
// "null" and "7" both work, and each backslash of the path is doubled as JSON requires.
std::string dword_entry(const SingleValueCase& c, const std::string& value) {
    std::string path;
    for (const char* p = c.path; *p; ++p) path += *p == '\\' ? "\\\\" : std::string(1, *p);
    return std::string(R"j([{"type":"RegistryDword","hive":")j") + (c.hive == HKCU ? "CurrentUser" : "LocalMachine") +
           R"j(","path":")j" + path + R"j(","name":")j" + c.name + R"j(","value":)j" + value + "}]";
}

TEST(SingleValueTweaks, ApplyRecordReportAndRollBackAMissingValue) {
    for (const auto& c : kSingleValueTweaks) {
        SCOPED_TRACE(c.command);
        Sandbox box;
        // Read from the fresh sandbox and not assumed, because the fields differ in what they
        // report for a value that does not exist.
        const bool status_before = status_of(box, c.status_key);
        EXPECT_EQ(box.run(c.command).out, c.answer);
        EXPECT_EQ(box.registry_value(c.hive, c.path, c.name), c.written);
        // The value did not exist before the tweak, so null is recorded and the rollback deletes
        // it instead of writing a zero.
        EXPECT_EQ(only_entries(box), dword_entry(c, "null"));
        EXPECT_EQ(status_of(box, c.status_key), c.status_after);

        EXPECT_EQ(box.run("restore_last_optimizer_backup").out, kRollbackOk + c.label + "\"}");
        EXPECT_EQ(box.registry_value(c.hive, c.path, c.name), "absent");
        EXPECT_EQ(status_of(box, c.status_key), status_before);
    }
}

TEST(SingleValueTweaks, PreviousValuesAreRestoredAndForeignTypesRecordedAsNull) {
    // One tweak stands for the whole table here; what varies is the value found before it.
    const SingleValueCase& mpo = kSingleValueTweaks[0];
    // A number is recorded as a number and comes back. A value of another type is recorded as null
    // even when it holds the 5 that the tweak writes, and after the rollback it is absent.
    const struct {
        reg::Value before;
        const char* recorded;
        const char* after_rollback;
    } cases[] = {
        {reg::Value::dword(7), "7", "4:7"},
        {reg::Value::dword_big_endian(9), "9", "4:9"},  // written back as a plain DWORD
        {reg::Value::text("5"), "null", "absent"},
        {reg::Value::qword(5), "null", "absent"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.plant_value(mpo.hive, mpo.path, mpo.name, c.before);
        box.run(mpo.command);
        EXPECT_EQ(only_entries(box), dword_entry(mpo, c.recorded));
        box.run("restore_last_optimizer_backup");
        EXPECT_EQ(box.registry_value(mpo.hive, mpo.path, mpo.name), c.after_rollback) << c.recorded;
    }
}

TEST(SingleValueTweaks, AFailedWriteIsAResultNotAnError) {
    // The wording differs by tweak: most pass on the system's message, while the Game Bar, which
    // writes several values, answers with a fixed text.
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"disable_mpo",
         R"j({"name":"Disable MPO","success":false,"message":"Ошибка (нужны права администратора): Access is denied. (os error 5)"})j"},
        {"disable_hags",
         R"j({"name":"Disable HAGS","success":false,"message":"Failed (need admin): Access is denied. (os error 5)"})j"},
        {"enable_game_mode",
         R"j({"name":"Enable Game Mode","success":false,"message":"Failed: Access is denied. (os error 5)"})j"},
        {"disable_steam_recording",
         R"j({"name":"Disable Steam Recording","success":false,"message":"Не удалось записать реестр: Access is denied. (os error 5)"})j"},
        {"disable_game_bar",
         R"j({"name":"Disable Xbox Game Bar","success":false,"message":"Partial failure — try running as Administrator"})j"},
    };
    // One sandbox serves all the cases, since a failed tweak must leave nothing that could affect
    // the next.
    Sandbox box;
    box.break_registry();
    for (const auto& c : cases) EXPECT_EQ(box.run(c.command).out, c.answer);
    // No rollback file is left for a change that was not made.
    EXPECT_TRUE(box.backup_files().empty());
}

TEST(SingleValueTweaks, AFullDiskIsNamedAndLeavesNoRollbackFile) {
    vh::test::SmallDisk disk(64 << 10);
    VH_REQUIRE_SMALL_DISK(disk);
    Sandbox box;
    // Only the registry moves to the small disk (64 << 10 is 65536 bytes). The rollback folder
    // stays in the sandbox, so saving works and the write that follows is what fails.
    box.env["VARNHOLT_REGISTRY"] = disk.at("registry.json");
    // The disk is filled after the sandbox is set up and just before the tweaks run, so nothing
    // but their own writes meets the lack of space.
    disk.fill();
    EXPECT_EQ(
        box.run("disable_hags").out,
        R"j({"name":"Disable HAGS","success":false,"message":"Failed (need admin): No space left on device (os error 28)"})j");
    EXPECT_EQ(
        box.run("disable_game_bar").out,
        R"j({"name":"Disable Xbox Game Bar","success":false,"message":"Partial failure — try running as Administrator"})j");
    // The file was saved before the write was tried, so an empty folder means the tweak discarded
    // it on failure.
    EXPECT_TRUE(box.backup_files().empty());
}

TEST(SingleValueTweaks, AFailedSaveChangesNothing) {
    Sandbox box;
    box.dir.write("appdata", "a file where the data folder should be");
    const auto run = box.run("disable_hags");
    EXPECT_EQ(run.exit_code, 1);
    // Unlike a failed write, a failed save is an error: the output is the bare message and not a
    // result with a name.
    EXPECT_EQ(run.out, R"j("Not a directory (os error 20)")j");
    // The value is still absent, so the tweak does not write before its rollback file is in place.
    EXPECT_EQ(box.registry_value(HKLM, "SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers", "HwSchMode"), "absent");
}

// The store is so full that the first value of each tweak can be written
// (its size does not change) and the second cannot: the tweak answers failure
// and has put the first back, leaving no rollback file.
TEST(MultiValueTweaks, AnswerFailureOnlyWithNothingChanged) {
    // Each row plants the value its tweak writes first, with data as long as the zero that
    // replaces it: DWORD 1 becomes 0, and text "1" becomes "0". That write fits in a full store.
    const struct {
        const char* command;
        const char* path;
        const char* name;
        reg::Value before;
        const char* shown;
        const char* answer;
    } cases[] = {
        {"disable_game_bar", "Software\\Microsoft\\GameBar", "AutoGameModeEnabled", reg::Value::dword(1), "4:1",
         R"j({"name":"Disable Xbox Game Bar","success":false,"message":"Partial failure — try running as Administrator"})j"},
        {"disable_mouse_acceleration", "Control Panel\\Mouse", "MouseSpeed", reg::Value::text("1"), "1:\"1\"",
         R"j({"name":"Disable Mouse Acceleration","success":false,"message":"Partial failure writing mouse settings."})j"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Sandbox box;
        box.plant_value(HKCU, c.path, c.name, c.before);
        // Planting comes first, because a store this full has no room for a further value.
        box.fill_registry(10);
        const std::string store = read_all(box.env.at("VARNHOLT_REGISTRY"));
        EXPECT_EQ(box.run(c.command).out, c.answer);
        // The old value is back, although the tweak had already replaced it when the second write
        // failed.
        EXPECT_EQ(box.registry_value(HKCU, c.path, c.name), c.shown);
        // Comparing the whole store also catches a key or a value left over elsewhere, which the
        // check of one value would miss.
        EXPECT_EQ(read_all(box.env.at("VARNHOLT_REGISTRY")), store);
        EXPECT_TRUE(box.backup_files().empty());
    }
}

// Room for the Game Bar's empty key but not for its first value: the key is
// made only with its value, so the failure leaves the store as it was.
TEST(MultiValueTweaks, AStoreAtItsCapGetsNoEmptyKey) {
    Sandbox box;
    // Leaves more room than the test above, enough to tell a key made on its own from one made
    // together with its value.
    box.fill_registry(80);
    const std::string store = read_all(box.env.at("VARNHOLT_REGISTRY"));
    EXPECT_EQ(
        box.run("disable_game_bar").out,
        R"j({"name":"Disable Xbox Game Bar","success":false,"message":"Partial failure — try running as Administrator"})j");
    // An empty key left behind would change this text even though no value was written.
    EXPECT_EQ(read_all(box.env.at("VARNHOLT_REGISTRY")), store);
    EXPECT_TRUE(box.backup_files().empty());
    // The same store refuses a tweak with one value too, and here the cause is named: error 27 for
    // a store at its cap, where a full disk gives 28.
    EXPECT_EQ(
        box.run("disable_hags").out,
        R"j({"name":"Disable HAGS","success":false,"message":"Failed (need admin): File too large (os error 27)"})j");
}

TEST(GameBarTweak, ThreeValuesToZeroAndGameModeDecidesTheSharedOne) {
    Sandbox box;
    // Only one of the three values exists beforehand, so the recorded entries show both forms, two
    // nulls and a 1.
    box.plant_value(HKCU, "System\\GameConfigStore", "GameDVR_Enabled", reg::Value::dword(1));
    EXPECT_EQ(
        box.run("disable_game_bar").out,
        R"j({"name":"Disable Xbox Game Bar","success":true,"message":"Game Bar and GameDVR disabled. Restart required."})j");
    // The entries stand in the order in which the values were planned, and each keeps its own
    // path, since the third value lives under another key.
    EXPECT_EQ(
        only_entries(box),
        R"j([{"type":"RegistryDword","hive":"CurrentUser","path":"Software\\Microsoft\\GameBar","name":"AutoGameModeEnabled","value":null},)j"
        R"j({"type":"RegistryDword","hive":"CurrentUser","path":"Software\\Microsoft\\GameBar","name":"AllowAutoGameMode","value":null},)j"
        R"j({"type":"RegistryDword","hive":"CurrentUser","path":"System\\GameConfigStore","name":"GameDVR_Enabled","value":1}])j");
    EXPECT_TRUE(status_of(box, "game_bar_disabled"));
    // Game Mode writes just the shared value. The other Game Bar value stays 0, yet the shared 1
    // is enough to turn the status to false.
    box.run("enable_game_mode");
    EXPECT_EQ(box.registry_value(HKCU, "Software\\Microsoft\\GameBar", "AutoGameModeEnabled"), "4:1");
    EXPECT_EQ(box.registry_value(HKCU, "Software\\Microsoft\\GameBar", "AllowAutoGameMode"), "4:0");
    EXPECT_FALSE(status_of(box, "game_bar_disabled"));

    // The newest file belongs to Game Mode, which had recorded the 0 left by the Game Bar tweak.
    box.run("restore_last_optimizer_backup");  // game mode: back to 0
    EXPECT_EQ(box.registry_value(HKCU, "Software\\Microsoft\\GameBar", "AutoGameModeEnabled"), "4:0");
    // The second call takes the older file. Its null deletes the shared value, and its 1 brings
    // back GameDVR_Enabled.
    box.run("restore_last_optimizer_backup");  // game bar
    EXPECT_EQ(box.registry_value(HKCU, "Software\\Microsoft\\GameBar", "AutoGameModeEnabled"), "absent");
    EXPECT_EQ(box.registry_value(HKCU, "System\\GameConfigStore", "GameDVR_Enabled"), "4:1");
    EXPECT_TRUE(box.backup_files().empty());
}

TEST(MouseTweak, WritesTextZerosAndRestoresThePreviousTexts) {
    Sandbox box;
    // The three values have three types: a plain text, a list of texts and a number. Each takes a
    // different way through recording and rollback.
    box.plant_value(HKCU, "Control Panel\\Mouse", "MouseSpeed", reg::Value::text("1"));
    box.plant_value(HKCU, "Control Panel\\Mouse", "MouseThreshold1", reg::Value::multi_text({"6", "x"}));
    box.plant_value(HKCU, "Control Panel\\Mouse", "MouseThreshold2", reg::Value::dword(10));
    EXPECT_FALSE(status_of(box, "mouse_acceleration_disabled"));
    EXPECT_EQ(
        box.run("disable_mouse_acceleration").out,
        R"j({"name":"Disable Mouse Acceleration","success":true,"message":"MouseSpeed=0, thresholds disabled. Mouse pointer acceleration removed. Re-login required."})j");
    // The list is recorded as one text with a line break between its parts, "6\nx". The number
    // cannot be recorded as text, so it becomes null.
    EXPECT_EQ(
        only_entries(box),
        R"j([{"type":"RegistryString","hive":"CurrentUser","path":"Control Panel\\Mouse","name":"MouseSpeed","value":"1"},)j"
        R"j({"type":"RegistryString","hive":"CurrentUser","path":"Control Panel\\Mouse","name":"MouseThreshold1","value":"6\nx"},)j"
        R"j({"type":"RegistryString","hive":"CurrentUser","path":"Control Panel\\Mouse","name":"MouseThreshold2","value":null}])j");
    // All three end as the text "0", whatever type they had before.
    for (const char* name : {"MouseSpeed", "MouseThreshold1", "MouseThreshold2"})
        EXPECT_EQ(box.registry_value(HKCU, "Control Panel\\Mouse", name), "1:\"0\"");
    EXPECT_TRUE(status_of(box, "mouse_acceleration_disabled"));

    // A text no mouse value holds is not replayed; the others are.
    EXPECT_EQ(
        box.run("restore_last_optimizer_backup").out,
        R"j({"name":"Optimizer Rollback","success":false,"message":"Rollback partially failed for Disable Mouse )j"
        R"j(Acceleration: Refused RegistryString CurrentUser\\Control Panel\\Mouse\\MouseThreshold1: not a value )j"
        R"j(the optimizer changes"})j");
    // Each entry is judged on its own: MouseSpeed gets its "1" back, the refused threshold keeps
    // the "0" from the tweak, and the one recorded as null is deleted.
    EXPECT_EQ(box.registry_value(HKCU, "Control Panel\\Mouse", "MouseSpeed"), "1:\"1\"");
    EXPECT_EQ(box.registry_value(HKCU, "Control Panel\\Mouse", "MouseThreshold1"), "1:\"0\"");
    EXPECT_EQ(box.registry_value(HKCU, "Control Panel\\Mouse", "MouseThreshold2"), "absent");
}

// This tweak expects its key to exist and does not create it, unlike the Game Bar, which starts
// from an empty registry.
TEST(MouseTweak, AMissingKeyFailsAndLeavesNothing) {
    Sandbox box;
    const auto run = box.run("disable_mouse_acceleration");
    // The failure is an error and not a result, so when all tweaks are run together it would end
    // that run.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, R"j("The system cannot find the file specified. (os error 2)")j");
    EXPECT_TRUE(box.backup_files().empty());
    EXPECT_EQ(box.registry_value(HKCU, "Control Panel\\Mouse", "MouseSpeed"), "absent");
}

// The parent key: every key directly below it is one network interface.
constexpr const char* kInterfaces = "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces";

TEST(NagleTweak, PatchesEveryInterfaceAndRollsBackEachValue) {
    Sandbox box;
    const std::string first = std::string(kInterfaces) + "\\{1A2B}";
    const std::string second = std::string(kInterfaces) + "\\{3C4D}";
    // The two interfaces start differently. The first has one value set to 0, the second is an
    // empty key, so both old numbers and absent values are recorded.
    box.plant_value(HKLM, first, "TCPNoDelay", reg::Value::dword(0));
    box.plant_key(HKLM, second);
    // A TCPNoDelay of 0 is present but does not count as disabled.
    EXPECT_FALSE(status_of(box, "nagle_algorithm_disabled"));
    EXPECT_EQ(
        box.run("disable_nagle_algorithm").out,
        R"j({"name":"Disable Nagle Algorithm","success":true,"message":"Patched 2 network interface(s). Restart required."})j");
    const std::string entry =
        R"j({"type":"RegistryDword","hive":"LocalMachine","path":"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\)j";
    // Two entries per interface, TcpAckFrequency before TCPNoDelay. Just one of the four holds a
    // number, the 0 planted above.
    EXPECT_EQ(only_entries(box), "[" + entry + R"j({1A2B}","name":"TcpAckFrequency","value":null},)j" + entry +
                                     R"j({1A2B}","name":"TCPNoDelay","value":0},)j" + entry +
                                     R"j({3C4D}","name":"TcpAckFrequency","value":null},)j" + entry +
                                     R"j({3C4D}","name":"TCPNoDelay","value":null}])j");
    for (const std::string& key : {first, second}) {
        EXPECT_EQ(box.registry_value(HKLM, key, "TcpAckFrequency"), "4:1");
        EXPECT_EQ(box.registry_value(HKLM, key, "TCPNoDelay"), "4:1");
    }
    EXPECT_TRUE(status_of(box, "nagle_algorithm_disabled"));

    box.run("restore_last_optimizer_backup");
    // The planted 0 comes back as a value and is not deleted, since 0 and null are different
    // records.
    EXPECT_EQ(box.registry_value(HKLM, first, "TCPNoDelay"), "4:0");
    EXPECT_EQ(box.registry_value(HKLM, first, "TcpAckFrequency"), "absent");
    EXPECT_EQ(box.registry_value(HKLM, second, "TCPNoDelay"), "absent");
    EXPECT_FALSE(status_of(box, "nagle_algorithm_disabled"));
}

TEST(NagleTweak, NoInterfacesKeyOrNoInterfaces) {
    Sandbox box;
    // Without the parent key the tweak cannot list interfaces, so it fails and saves nothing. This
    // part has to run before the key is planted.
    EXPECT_EQ(
        box.run("disable_nagle_algorithm").out,
        R"j({"name":"Disable Nagle Algorithm","success":false,"message":"Cannot open registry: The system cannot find the file specified. (os error 2)"})j");
    EXPECT_TRUE(box.backup_files().empty());

    box.plant_key(HKLM, kInterfaces);
    EXPECT_EQ(
        box.run("disable_nagle_algorithm").out,
        R"j({"name":"Disable Nagle Algorithm","success":true,"message":"No interfaces patched — may need Administrator rights"})j");
    // With a key but no interfaces the tweak counts as a success, and its rollback file is kept
    // with an empty list.
    EXPECT_EQ(only_entries(box), "[]");
}

// Here the value's name is the full path of a program and its text holds that program's flags.
constexpr const char* kLayers = "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
// This path and the next are written whether or not where reports them.
constexpr const char* kSteamCs2 =
    "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Counter-Strike Global Offensive\\game\\bin\\win64\\cs2.exe";
constexpr const char* kRootCs2 =
    "C:\\Steam\\steamapps\\common\\Counter-Strike Global Offensive\\game\\bin\\win64\\cs2.exe";

TEST(FullscreenTweak, AddsTheFlagToEveryCandidateAndKeepsOtherFlags) {
    Sandbox box;
    // The output of where has trailing blanks and Windows line ends, which must not become part of
    // the value name. Its second line repeats one of the fixed paths.
    box.tools.otherwise("where", prints(std::string("D:\\Games\\cs2.exe  \r\n") + kSteamCs2 + "\r\n"));
    box.plant_value(HKCU, kLayers, "D:\\Games\\cs2.exe", reg::Value::text("~ HIGHDPIAWARE"));
    // The count is 4, two paths from where and two fixed ones, although one path is in both groups
    // and only three values are written.
    EXPECT_EQ(
        box.run("disable_fullscreen_optimizations").out,
        R"j({"name":"Disable Fullscreen Optimizations (CS2)","success":true,"message":"Applied to 4 CS2 executable path(s). Reduces DWM overhead and input latency."})j");
    EXPECT_EQ(box.tools.call_lines(), (std::vector<std::string>{"where cs2.exe"}));
    // The flag is added after the flags already there. A value that did not exist starts with "~",
    // and the path listed twice still gets the flag once.
    EXPECT_EQ(box.registry_value(HKCU, kLayers, "D:\\Games\\cs2.exe"),
              "1:\"~ HIGHDPIAWARE DISABLEDXMAXIMIZEDWINDOWEDMODE\"");
    EXPECT_EQ(box.registry_value(HKCU, kLayers, kSteamCs2), "1:\"~ DISABLEDXMAXIMIZEDWINDOWEDMODE\"");
    EXPECT_EQ(box.registry_value(HKCU, kLayers, kRootCs2), "1:\"~ DISABLEDXMAXIMIZEDWINDOWEDMODE\"");
    const std::string entries = only_entries(box);
    // The old text is recorded in full, because the rollback writes it back as a whole and does
    // not cut the flag out.
    EXPECT_NE(entries.find(R"j("name":"D:\\Games\\cs2.exe","value":"~ HIGHDPIAWARE"})j"), std::string::npos) << entries;
    EXPECT_TRUE(status_of(box, "fullscreen_optimizations_disabled"));

    box.run("restore_last_optimizer_backup");
    EXPECT_EQ(box.registry_value(HKCU, kLayers, "D:\\Games\\cs2.exe"), "1:\"~ HIGHDPIAWARE\"");
    // Absent again although the path was handled twice: neither of its records may hold the text
    // that the tweak itself wrote.
    EXPECT_EQ(box.registry_value(HKCU, kLayers, kSteamCs2), "absent");
    EXPECT_FALSE(status_of(box, "fullscreen_optimizations_disabled"));
}

TEST(FullscreenTweak, WithoutWhereTheTwoFixedPathsAreWritten) {
    Sandbox box;
    // No reply is scripted for where, so it cannot be started. The tweak takes that as no paths
    // found and goes on with the two fixed ones.
    EXPECT_EQ(
        box.run("disable_fullscreen_optimizations").out,
        R"j({"name":"Disable Fullscreen Optimizations (CS2)","success":true,"message":"Applied to 2 CS2 executable path(s). Reduces DWM overhead and input latency."})j");
    EXPECT_EQ(box.registry_value(HKCU, kLayers, kRootCs2), "1:\"~ DISABLEDXMAXIMIZEDWINDOWEDMODE\"");
}

TEST(FullscreenTweak, AKeyThatCannotBeCreatedFailsBeforeTheSave) {
    Sandbox box;
    // The tweak opens or creates the Layers key before it saves, so a refusal there is an error
    // with exit code 1 and there is no file to discard.
    box.break_registry();
    const auto run = box.run("disable_fullscreen_optimizations");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, R"j("Access is denied. (os error 5)")j");
    EXPECT_TRUE(box.backup_files().empty());
}

}  // namespace
