/*
 * Checks the JSON that get_optimization_status prints against a machine with nothing set, against
 * fake tool output and against single registry values. Each case gets a new Sandbox, prepared
 * before the command runs, so no answer can come from an earlier case. The tables set accepted
 * inputs beside near misses to pin down how each answer is decided.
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

// There are no fake tools and no registry values here. Failing to read something is no error, so
// the exit code stays 0; GPU scheduling alone reports true when its value is missing.
TEST(OptimizationStatus, NothingToReadGivesFalseButTheSchedulingFeature) {
    Sandbox box;
    const auto run = box.run("get_optimization_status");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(
        run.out,
        R"j({"high_performance_power_plan":false,"game_bar_disabled":false,"game_mode_enabled":false,)j"
        R"j("hardware_accelerated_gpu_scheduling":true,"cs2_high_priority":false,"nagle_algorithm_disabled":false,)j"
        R"j("superfetch_disabled":false,"cpu_parking_disabled":false,"nvidia_performance_mode":false,)j"
        R"j("fullscreen_optimizations_disabled":false,"timer_resolution_optimized":false,)j"
        R"j("mouse_acceleration_disabled":false,"mpo_disabled":false,"steam_recording_disabled":false})j");
}

// In the third row an unknown GUID still counts through the name "HIGH Performance" in any case,
// "false" does not, while "4 DISABLED" and "100 %" do, which gives 1011. The last row shows that "
// tRuE " passes despite its spaces and mixed case, and that empty output means false.
TEST(OptimizationStatus, ToolChecksReadStandardOutputOnly) {
    const struct {
        const char* scheme;
        const char* priority;
        const char* service;
        const char* parking;
        const char* expected;  // the four keys, in order, as 0/1
    } cases[] = {
        {out::kHighPerformanceScheme, "True\r\n", out::kSysMainStopped,
         "    Current AC Power Setting Index: 0x00000064\r\n", "1111"},
        {"Power Scheme GUID: e9a42b02-d5df-448d-aa00-03f14749eb61  (Ultimate Performance)\r\n", "False\r\n",
         out::kSysMainRunning, out::kCoreParkingQuery, "1000"},
        {"Power Scheme GUID: 1234  (My HIGH Performance copy)\r\n", "false", "START_TYPE : 4 DISABLED",
         "Maximum Possible Setting: 100 %", "1011"},
        {out::kBalancedScheme, " tRuE ", "", "", "0100"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        // Exit codes of 1 change nothing: only the output counts.
        box.tools.on("powercfg", "/getactivescheme", prints(c.scheme, 1))
            .on("powercfg", "-query SCHEME_CURRENT SUB_PROCESSOR CPMINCORES", prints(c.parking, 1))
            .otherwise("powershell", prints(c.priority, 1))
            .on("sc", "query SysMain", prints(c.service, 1));
        const std::string status = box.run("get_optimization_status").out;
        std::string got;
        // Adds one digit per key in the order of the expected string, so a mismatch shows which
        // check went wrong.
        for (const char* key :
             {"high_performance_power_plan", "cs2_high_priority", "superfetch_disabled", "cpu_parking_disabled"})
            got += status.find(std::string("\"") + key + "\":true") != std::string::npos ? '1' : '0';
        EXPECT_EQ(got, c.expected) << c.scheme;
        // Two powercfg queries, one powershell and one sc: nothing is asked twice.
        EXPECT_EQ(box.tools.call_lines().size(), 4u);
    }
}

TEST(OptimizationStatus, RegistryChecksFollowTheValuesTheTweaksWrite) {
    const std::string layers = "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
    const std::string interfaces = "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{A}";
    // Text must be exactly "0" apart from trailing NULs, so "00" and " 0" fail. The program name
    // matches in any case, the layer flag only in upper case. TcpAckFrequency alone decides the
    // Nagle answer, and TCPNoDelay alone is not enough.
    const struct {
        reg::Hive hive;
        std::string path;
        std::string name;
        // The type matters as well as the data: AutoGameModeEnabled as the text "0" does not count
        // as disabled. MouseSpeed's string needs its explicit length, or it would end at the first
        // NUL.
        reg::Value value;
        const char* key;
        bool expected;
    } cases[] = {
        {HKCU, "Control Panel\\Mouse", "MouseSpeed", reg::Value::text(std::string("0\0\0", 3)),
         "mouse_acceleration_disabled", true},
        {HKCU, "Control Panel\\Mouse", "MouseSpeed", reg::Value::text("00"), "mouse_acceleration_disabled", false},
        {HKCU, "Control Panel\\Mouse", "MouseSpeed", reg::Value::text(" 0"), "mouse_acceleration_disabled", false},
        {HKCU, layers, "D:\\GAMES\\CS2.EXE", reg::Value::text("~ DISABLEDXMAXIMIZEDWINDOWEDMODE"),
         "fullscreen_optimizations_disabled", true},
        {HKCU, layers, "D:\\GAMES\\CS2.EXE", reg::Value::text("~ disabledxmaximizedwindowedmode"),
         "fullscreen_optimizations_disabled", false},
        {HKCU, layers, "D:\\GAMES\\other.exe", reg::Value::text("~ DISABLEDXMAXIMIZEDWINDOWEDMODE"),
         "fullscreen_optimizations_disabled", false},
        {HKLM, "SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers", "HwSchMode", reg::Value::dword(2),
         "hardware_accelerated_gpu_scheduling", true},
        {HKLM, "SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers", "HwSchMode", reg::Value::dword_big_endian(1),
         "hardware_accelerated_gpu_scheduling", false},
        {HKLM, interfaces, "TCPNoDelay", reg::Value::dword(1), "nagle_algorithm_disabled", false},
        {HKLM, interfaces, "TcpAckFrequency", reg::Value::dword(1), "nagle_algorithm_disabled", true},
        {HKLM, "SYSTEM\\CurrentControlSet\\Services\\nvlddmkm\\Global\\NVTweak", "PowerMizerEnable",
         reg::Value::dword(0), "nvidia_performance_mode", true},
        {HKCU, "Software\\Microsoft\\GameBar", "AutoGameModeEnabled", reg::Value::text("0"), "game_bar_disabled",
         false},
    };
    for (const auto& c : cases) {
        Sandbox box;
        // Just one value is planted per case, so the answer for its key rests on that value or on
        // the default.
        box.plant_value(c.hive, c.path, c.name, c.value);
        const std::string status = box.run("get_optimization_status").out;
        EXPECT_NE(status.find(std::string("\"") + c.key + "\":" + (c.expected ? "true" : "false")), std::string::npos)
            << c.path << " " << c.name << ": " << status;
    }
}

}  // namespace
