/*
 * Runs the command that applies ten tweaks in one go, against scripted tools and a sandboxed
 * registry, and checks its answer, its rollback files and the order of its steps.
 * make_willing_machine sets up the state in which each step succeeds, and registry_state takes a
 * snapshot that can be compared before and after. The first test goes all the way forward and then
 * back, one rollback call per step. The other two stop the run in the middle and at the very
 * start, to show what is left behind in each case.
 */
#include <gtest/gtest.h>

#include "sandbox.hpp"
#include "windows_output.hpp"

namespace {

using vh::test::prints;
using vh::test::Sandbox;
namespace out = vh::test::windows_output;
namespace reg = vh::platform::registry;
constexpr auto HKCU = reg::Hive::current_user;
constexpr auto HKLM = reg::Hive::local_machine;

// A single key below Interfaces, which is why the network step answers "Patched 1 network
// interface(s)".
constexpr const char* kInterface = "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{A}";

// A machine on which every tool and every registry write succeeds.
void make_willing_machine(Sandbox& box) {
    // The replies given with on() answer only those exact arguments; otherwise() catches the rest.
    // A bare otherwise("powercfg") prints nothing and exits with 0, so the commands that change
    // the power plan count as done. The empty answer from where leaves just the two fixed CS2
    // paths, hence "Applied to 2" in the expected text.
    box.tools.on("powercfg", "/getactivescheme", prints(out::kBalancedScheme))
        .on("powercfg", "-query SCHEME_CURRENT SUB_PROCESSOR CPMINCORES", prints(out::kCoreParkingQuery))
        .otherwise("powercfg")
        .on("sc", "qc SysMain", prints(out::kSysMainConfig))
        .on("sc", "query SysMain", prints(out::kSysMainRunning))
        .otherwise("sc", prints(out::kConfigSuccess))
        .otherwise("nvidia-smi", prints("All done.\n"))
        .otherwise("where", prints(""));
    // The key is planted without values, so both network values start as absent and the rollback
    // has to delete them again.
    box.plant_key(HKLM, kInterface);
    // The mouse step fails with an error when its key does not exist, which would end the whole
    // run, so one value is planted to create the key.
    box.plant_value(HKCU, "Control Panel\\Mouse", "MouseSpeed", reg::Value::text("1"));
}

// Every value the ten steps change, as registry_value shows it.
std::vector<std::string> registry_state(const Sandbox& box) {
    const struct {
        reg::Hive hive;
        const char* path;
        const char* name;
    } values[] = {
        {HKCU, "Software\\Microsoft\\GameBar", "AutoGameModeEnabled"},
        {HKCU, "Software\\Microsoft\\GameBar", "AllowAutoGameMode"},
        {HKCU, "System\\GameConfigStore", "GameDVR_Enabled"},
        {HKLM, kInterface, "TcpAckFrequency"},
        {HKLM, kInterface, "TCPNoDelay"},
        {HKLM, "SYSTEM\\CurrentControlSet\\Services\\nvlddmkm\\Global\\NVTweak", "PowerMizerEnable"},
        {HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel", "GlobalTimerResolutionRequests"},
        {HKCU, "Control Panel\\Mouse", "MouseSpeed"},
        {HKCU, "Control Panel\\Mouse", "MouseThreshold1"},
    };
    std::vector<std::string> state;
    // A value that does not exist reads as "absent", so comparing two snapshots also catches a
    // value that a rollback left behind.
    for (const auto& v : values) state.push_back(box.registry_value(v.hive, v.path, v.name));
    return state;
}

TEST(ApplyAll, TenStepsInOrderThenTenRollbacksRestoreTheStart) {
    Sandbox box;
    make_willing_machine(box);
    const auto before = registry_state(box);

    const auto run = box.run("apply_all_optimizations");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(
        run.out,
        R"j([{"name":"High Performance Power Plan","success":true,"message":"Power plan set to High Performance"},)j"
        R"j({"name":"Disable Xbox Game Bar","success":true,"message":"Game Bar and GameDVR disabled. Restart required."},)j"
        R"j({"name":"Enable Game Mode","success":true,"message":"Game Mode enabled — Windows will prioritize game CPU scheduling"},)j"
        R"j({"name":"Disable Nagle Algorithm","success":true,"message":"Patched 1 network interface(s). Restart required."},)j"
        R"j({"name":"Disable SysMain (Superfetch)","success":true,"message":"SysMain stopped and disabled. No more background prefetching disk I/O."},)j"
        R"j({"name":"Disable CPU Core Parking","success":true,"message":"All CPU cores kept active. Eliminates core wake-up latency spikes."},)j"
        R"j({"name":"NVIDIA Maximum Performance Mode","success":true,"message":"GPU clocks will not throttle between frames. Eliminates GPU clock ramp-up stutters."},)j"
        R"j({"name":"Disable Fullscreen Optimizations (CS2)","success":true,"message":"Applied to 2 CS2 executable path(s). Reduces DWM overhead and input latency."},)j"
        R"j({"name":"Timer Resolution","success":true,"message":"GlobalTimerResolutionRequests=1 set. Windows scheduler will honor 0.5ms timer requests. Restart required."},)j"
        R"j({"name":"Disable Mouse Acceleration","success":true,"message":"MouseSpeed=0, thresholds disabled. Mouse pointer acceleration removed. Re-login required."}])j");
    EXPECT_EQ(box.backup_files().size(), 10u);
    // The Game Bar step sets this value to 0 and the Game Mode step right after it sets it to 1;
    // with the two steps swapped it would end as 0.
    EXPECT_EQ(box.registry_value(HKCU, "Software\\Microsoft\\GameBar", "AutoGameModeEnabled"), "4:1");
    // The shared value is 1 again after the Game Mode step, so the status no longer reports the
    // Game Bar as disabled although its step succeeded.
    const std::string status = box.run("get_optimization_status").out;
    EXPECT_NE(status.find(R"j("game_bar_disabled":false,"game_mode_enabled":true)j"), std::string::npos) << status;

    // The files of one run are undone newest first, one per call, even when
    // the run took less than a second.
    const char* labels[] = {
        "Disable Mouse Acceleration",      "Timer Resolution",         "Disable Fullscreen Optimizations (CS2)",
        "NVIDIA Maximum Performance Mode", "Disable CPU Core Parking", "Disable SysMain (Superfetch)",
        "Disable Nagle Algorithm",         "Enable Game Mode",         "Disable Xbox Game Bar",
        "High Performance Power Plan"};
    // Newest first matters for the shared value: Game Mode recorded the 0 that the Game Bar step
    // had written, so it must be undone before the Game Bar file brings back the original state.
    for (const char* label : labels)
        EXPECT_EQ(
            box.run("restore_last_optimizer_backup").out,
            std::string(R"j({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for )j") +
                label + "\"}");
    // Each rollback that succeeds uses up its file, so ten calls leave none.
    EXPECT_TRUE(box.backup_files().empty());
    EXPECT_EQ(registry_state(box), before);
}

TEST(ApplyAll, AStepsCommandErrorEndsTheRunAndDropsTheResults) {
    Sandbox box;
    make_willing_machine(box);
    box.break_registry();  // step 8 cannot create its key; the earlier steps only report failures
    const auto run = box.run("apply_all_optimizations");
    EXPECT_EQ(run.exit_code, 1);
    // An error replaces the whole array: the output is one JSON string, without the results of the
    // seven steps that ran before.
    EXPECT_EQ(run.out, R"j("Access is denied. (os error 5)")j");
    const auto files = box.backup_files();
    // Steps 1 and 5-7; steps 2 and 3 changed nothing and keep none, step 4
    // found no interfaces key and saved none.
    ASSERT_EQ(files.size(), 4u);
    // Steps 9 and 10 come after the failing one, so no file may carry their labels. File names
    // hold the label with "_" for each blank.
    for (const auto& file : files) {
        EXPECT_EQ(file.find("Timer_Resolution"), std::string::npos);
        EXPECT_EQ(file.find("Mouse"), std::string::npos);
    }
    // Step 8 asks where for the game's paths before it tries to create the key, so this is the
    // last tool call of the run.
    EXPECT_EQ(box.tools.call_lines().back(), "where cs2.exe");
}

TEST(ApplyAll, NoRollbackFolderStopsTheFirstStepBeforeAnyChange) {
    Sandbox box;
    make_willing_machine(box);
    // A plain file in the place of a folder makes creating anything below it fail with error 20.
    box.dir.write("appdata", "a file where the data folder should be");
    const auto run = box.run("apply_all_optimizations");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, R"j("Not a directory (os error 20)")j");
    // Only the query for the current plan ran. The command that would switch plans is not in the
    // log, so the rollback file is saved before the change.
    EXPECT_EQ(box.tools.call_lines(), (std::vector<std::string>{"powercfg /getactivescheme"}));
}

}  // namespace
