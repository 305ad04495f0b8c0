/*
 * Runs whole optimizer commands in a sandbox where powercfg, sc and powershell are scripted, then
 * compares the JSON answer, the tool calls and the rollback file. A test first registers replies
 * by program and argument line, with `otherwise` covering calls that have no reply of their own. A
 * tool without a reply behaves as if it were not installed. Tests of a rollback run the tweak
 * first, since the restore command works from the file that the tweak wrote.
 */
#include <gtest/gtest.h>

#include "sandbox.hpp"
#include "windows_output.hpp"

namespace {

using vh::test::prints;
using vh::test::Sandbox;
using vh::test::ToolReply;
namespace out = vh::test::windows_output;

constexpr const char* kHighGuid = "8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c";
constexpr const char* kUltimateGuid = "e9a42b02-d5df-448d-aa00-03f14749eb61";

// The only rollback file, with its created_at_unix replaced by 0.
std::string only_backup(const Sandbox& box) {
    // A count other than one is returned as text such as `files: 2`, so the caller's comparison
    // fails with the count in view and files[0] is not touched on an empty list.
    const auto files = box.backup_files();
    if (files.size() != 1) return "files: " + std::to_string(files.size());
    std::string text = box.backup_text(files[0]);
    // The searched label is 19 characters long, so `at` is the first digit of the time. The digits
    // up to the next comma give way to 0, which lets callers compare the whole text.
    const auto at = text.find("\"created_at_unix\": ") + 19;
    text.replace(at, text.find(',', at) - at, "0");
    // The part of the file name before the first underscore is dropped, so the result opens with a
    // fixed `_High_Performance_Power_Plan.json`.
    return files[0].substr(files[0].find('_')) + "\n" + text;
}

TEST(PowerPlanTweak, RecordsTheActiveSchemeAndActivatesHighPerformance) {
    Sandbox box;
    // The /setactive call has no reply of its own here and gets the catch-all one, which the tweak
    // takes as success.
    box.tools.on("powercfg", "/getactivescheme", prints(out::kBalancedScheme)).otherwise("powercfg");
    EXPECT_EQ(
        box.run("set_high_performance_power_plan").out,
        R"j({"name":"High Performance Power Plan","success":true,"message":"Power plan set to High Performance"})j");
    EXPECT_EQ(only_backup(box), R"j(_High_Performance_Power_Plan.json
{
  "label": "High Performance Power Plan",
  "created_at_unix": 0,
  "entries": [
    {
      "type": "PowerScheme",
      "guid": "381b4222-f694-41f0-9685-ff5bb260df2e"
    }
  ]
})j");
    // The order matters: a query made after /setactive would record the new scheme, and a rollback
    // would then restore nothing.
    EXPECT_EQ(box.tools.call_lines(),
              (std::vector<std::string>{"powercfg /getactivescheme", std::string("powercfg /setactive ") + kHighGuid}));

    EXPECT_EQ(
        box.run("restore_last_optimizer_backup").out,
        R"j({"name":"Optimizer Rollback","success":true,"message":"Restored previous state for High Performance Power Plan"})j");
    EXPECT_EQ(box.tools.call_lines().back(), "powercfg /setactive 381b4222-f694-41f0-9685-ff5bb260df2e");
    // A rollback that succeeded uses up its file, so the same state is not restored twice.
    EXPECT_TRUE(box.backup_files().empty());
}

TEST(PowerPlanTweak, FallsBackToUltimateThenReportsTheFirstRefusal) {
    Sandbox box;
    // The catch-all also answers /getactivescheme, with empty text. No scheme can be read from it,
    // yet the tweak goes on.
    box.tools.on("powercfg", std::string("/setactive ") + kHighGuid, {"", out::kSchemeNotFound, 1})
        .otherwise("powercfg", {"", "", 0});
    EXPECT_EQ(
        box.run("set_high_performance_power_plan").out,
        R"j({"name":"Ultimate Performance Power Plan","success":true,"message":"Power plan set to Ultimate Performance"})j");
    // The rollback file keeps the label of the plan that was asked for, although the answer names
    // the Ultimate plan that was set.
    EXPECT_NE(only_backup(box).find("\"label\": \"High Performance Power Plan\""), std::string::npos);

    // The refusal of the High Performance scheme still stands, so now both fail. The two error
    // texts differ to show which one reaches the answer: the first, with its line end untrimmed.
    box.tools.on("powercfg", std::string("/setactive ") + kUltimateGuid, {"", "other\r\n", 1});
    EXPECT_EQ(
        box.run("set_high_performance_power_plan").out,
        R"j({"name":"High Performance Power Plan","success":false,"message":"Failed: Unable to perform operation. )j"
        R"j(An unexpected error (0x65b) has occurred: Function failed during execution.\r\n"})j");
}

TEST(CpuParkingTweak, RecordsSchemeAndBothIndexesThenSetsThemTo100) {
    Sandbox box;
    box.tools.on("powercfg", "/getactivescheme", prints(out::kBalancedScheme))
        .on("powercfg", "-query SCHEME_CURRENT SUB_PROCESSOR CPMINCORES", prints(out::kCoreParkingQuery))
        .on("powercfg", "-query SCHEME_CURRENT SUB_PROCESSOR CPMAXCORES", prints("no number\r\n"))
        .on("powercfg", "-setacvalueindex SCHEME_CURRENT SUB_PROCESSOR CPMAXCORES 100", {"", "Access denied.\r\n", 1})
        .otherwise("powercfg");
    EXPECT_EQ(
        box.run("disable_cpu_parking").out,
        R"j({"name":"Disable CPU Core Parking","success":false,"message":"Partial failure — try running as Administrator"})j");
    // The refused CPMAXCORES call does not cut the sequence short: -setactive still follows it,
    // and just the answer turns to failure. Both queries come before the first change, so the
    // recorded indexes are the old ones.
    EXPECT_EQ(box.tools.call_lines(), (std::vector<std::string>{
                                          "powercfg /getactivescheme",
                                          "powercfg -query SCHEME_CURRENT SUB_PROCESSOR CPMINCORES",
                                          "powercfg -query SCHEME_CURRENT SUB_PROCESSOR CPMAXCORES",
                                          "powercfg -setacvalueindex SCHEME_CURRENT SUB_PROCESSOR CPMINCORES 100",
                                          "powercfg -setacvalueindex SCHEME_CURRENT SUB_PROCESSOR CPMAXCORES 100",
                                          "powercfg -setactive SCHEME_CURRENT",
                                      }));
    // The AC index 0x0000000a is recorded as 10, not the DC line's 5. The CPMAXCORES output holds
    // no number, so its value is null and the entry is still written.
    EXPECT_EQ(only_backup(box), R"j(_Disable_CPU_Core_Parking.json
{
  "label": "Disable CPU Core Parking",
  "created_at_unix": 0,
  "entries": [
    {
      "type": "PowerScheme",
      "guid": "381b4222-f694-41f0-9685-ff5bb260df2e"
    },
    {
      "type": "PowerAcValue",
      "subgroup": "SUB_PROCESSOR",
      "setting": "CPMINCORES",
      "value": 10
    },
    {
      "type": "PowerAcValue",
      "subgroup": "SUB_PROCESSOR",
      "setting": "CPMAXCORES",
      "value": null
    }
  ]
})j");

    // A reply for the same arguments takes the place of the earlier refusal, so this run succeeds.
    box.tools.on("powercfg", "-setacvalueindex SCHEME_CURRENT SUB_PROCESSOR CPMAXCORES 100", {});
    EXPECT_EQ(
        box.run("disable_cpu_parking").out,
        R"j({"name":"Disable CPU Core Parking","success":true,"message":"All CPU cores kept active. Eliminates core wake-up latency spikes."})j");
}

// The exit code of `sc config` decides success. A failed stop (5, 0) changes just the message,
// while a failed config (0, 5) is a failure even though the service was stopped.
TEST(SuperfetchTweak, OutcomeFollowsStopAndConfig) {
    const struct {
        int stop_code;
        int config_code;
        const char* answer;
    } cases[] = {
        {0, 0,
         R"j({"name":"Disable SysMain (Superfetch)","success":true,"message":"SysMain stopped and disabled. No more background prefetching disk I/O."})j"},
        {5, 0,
         R"j({"name":"Disable SysMain (Superfetch)","success":true,"message":"SysMain disabled (will not start on next boot). Run as Admin to stop immediately."})j"},
        {0, 5,
         R"j({"name":"Disable SysMain (Superfetch)","success":false,"message":"Failed — run as Administrator"})j"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.tools.on("sc", "qc SysMain", prints(out::kSysMainConfig))
            .on("sc", "query SysMain", prints(out::kSysMainRunning))
            .on("sc", "stop SysMain", {c.stop_code ? out::kAccessDenied : "", "", c.stop_code})
            .on("sc", "config SysMain start= disabled",
                {c.config_code ? out::kAccessDenied : out::kConfigSuccess, "", c.config_code});
        EXPECT_EQ(box.run("disable_superfetch").out, c.answer);
        // The state is recorded in every row, also when the config step fails, and `was_running`
        // is true although the tweak stops the service: it was read before the stop.
        EXPECT_NE(only_backup(box).find(R"j({
      "type": "Service",
      "name": "SysMain",
      "start_type": "auto",
      "was_running": true
    })j"),
                  std::string::npos);
        // Compared argument by argument, because sc wants `start=` and its value apart and a
        // joined line would hide how they were split.
        EXPECT_EQ(box.tools.calls().back(),
                  (std::vector<std::string>{"sc", "config", "SysMain", "start=", "disabled"}));
    }
}

TEST(SuperfetchTweak, RollbackRestoresStartTypeAndRunState) {
    Sandbox box;
    box.tools.on("sc", "qc SysMain", prints(out::kSysMainConfig))
        .on("sc", "query SysMain", prints(out::kSysMainRunning))
        .otherwise("sc");
    box.run("disable_superfetch");
    box.run("restore_last_optimizer_backup");
    const auto calls = box.tools.call_lines();
    // The start type has to come first: Windows refuses to start a service that is still disabled.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"sc config SysMain start= auto", "sc start SysMain"}));
    EXPECT_TRUE(box.backup_files().empty());
}

TEST(PriorityTweak, JudgesOnlyTheScriptsOutputAndSavesNothing) {
    const struct {
        bool present;
        const char* out;
        const char* answer;
    } cases[] = {
        {true, "OK\r\n",
         R"j({"name":"CS2 High Priority","success":true,"message":"CS2 process priority set to High"})j"},
        {true, "CS2_NOT_RUNNING\r\n",
         R"j({"name":"CS2 High Priority","success":false,"message":"CS2 is not running. Launch CS2 first, then apply."})j"},
        {false, "",
         R"j({"name":"CS2 High Priority","success":false,"message":"Failed: No such file or directory (os error 2)"})j"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        // The exit code is 1 even in the `OK` row that counts as success, so a tweak that looked
        // at the code would fail here. Without a reply, powershell cannot be started and the
        // answer carries the system's error.
        if (c.present) box.tools.otherwise("powershell", {c.out, "", 1});
        EXPECT_EQ(box.run("set_cs2_high_priority").out, c.answer);
        EXPECT_FALSE(std::filesystem::exists(box.backups_dir()));
    }
}

TEST(ToolTweaks, WithoutTheWindowsToolsNothingClaimsSuccess) {
    Sandbox box;
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"set_high_performance_power_plan",
         R"j({"name":"High Performance Power Plan","success":false,"message":"Failed to run powercfg: No such file or directory (os error 2)"})j"},
        {"disable_cpu_parking",
         R"j({"name":"Disable CPU Core Parking","success":false,"message":"Partial failure — try running as Administrator"})j"},
        {"disable_superfetch",
         R"j({"name":"Disable SysMain (Superfetch)","success":false,"message":"Failed — run as Administrator"})j"},
    };
    for (const auto& c : cases) EXPECT_EQ(box.run(c.command).out, c.answer);
    // One file for each command: the tweaks write their rollback even though every tool call
    // fails.
    EXPECT_EQ(box.backup_files().size(), 3u);
    // A scheme that could not be read is stored as null.
    EXPECT_NE(box.backup_text(box.backup_files()[0]).find("\"guid\": null"), std::string::npos);
}

}  // namespace
