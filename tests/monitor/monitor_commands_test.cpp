// get_realtime_stats and get_top_processes through varnholt-invoke, on a small
// machine tree and with fake nvidia-smi programs on PATH.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <string>

#include "json/parse.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace vh::monitor {
namespace {

using test::TempDir;

// Runs the two monitor commands as a whole program and checks their JSON. A test fills one
// temporary directory as the machine and another as PATH, and machine passes both to the program
// through its environment. The graphics figures come from nvidia-smi when it succeeds and from the
// machine tree otherwise; the tree says 55 percent and the fake tool 45, so the answer shows which
// source was used. The files must be written before the command is invoked.
void write_machine(const TempDir& root) {
    root.write("proc/stat", "cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 1 0 0 0\ncpu1 1 0 0 0\ncpu2 1 0 0 0\ncpu3 1 0 0 0\n");
    root.write("proc/meminfo", "MemTotal: 16777216 kB\nMemAvailable: 12582912 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n");
    std::string cpuinfo;
    for (int i = 0; i < 4; ++i)
        cpuinfo += "processor : " + std::to_string(i) + "\nmodel name : Test CPU\ncpu MHz : 3600.000\n\n";
    root.write("proc/cpuinfo", cpuinfo);
    root.write("proc/swaps", "Filename Type Size Used Priority\n/dev/nvme0n1p3 partition 4194304 524288 -2\n");
    root.write("proc/diskstats", " 259 0 nvme0n1 10 0 80 0 10 0 80 0 0 0 0\n");
    root.write("sys/block/nvme0n1/device/hwmon1/temp1_input", "41850\n");
    root.write("sys/class/drm/card0/device/uevent", "DRIVER=amdgpu\nPCI_ID=1002:73DF\nPCI_SLOT_NAME=0000:03:00.0\n");
    root.write("sys/class/drm/card0/device/gpu_busy_percent", "55\n");
    root.write("sys/class/drm/card0/device/mem_info_vram_used", "2147483648\n");
    root.write("sys/class/drm/card0/device/mem_info_vram_total", "2147483648\n");
    root.write("proc/7/stat", "7 (chrome) S 1 7 7 0 -1 0 0 0 0 0 10 10 0 0");
    root.write("proc/7/statm", "100 25600 0 0 0 0 0");
}

void write_tool(const TempDir& bin, const std::string& body) {
    // Writing again under the same name replaces the earlier tool, which lets one test try several
    // behaviours.
    const auto path = bin.write("nvidia-smi", "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
}

test::HarnessOptions machine(const TempDir& root, const TempDir& bin) {
    test::HarnessOptions options;
    options.env["VARNHOLT_SYSROOT"] = root.str();
    // PATH holds only the temporary directory, so an nvidia-smi installed on the host cannot be
    // picked up. The scripts therefore call date and sleep by absolute path.
    options.env["PATH"] = bin.str();
    return options;
}

json::Value sample(const test::HarnessOptions& options) {
    test::HarnessRun run = test::invoke("get_realtime_stats", "{}", options);
    // ASSERT macros need a function returning void, so a failed run is only recorded here and
    // parsing still goes ahead.
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    return json::parse(run.out);
}

TEST(MonitorCommands, LiveSampleFromTheMachineTree) {
    TempDir root, bin;
    write_machine(root);
    json::Value s = sample(machine(root, bin));  // no nvidia-smi on PATH
    EXPECT_EQ(s.find("cpu_freq_mhz")->as_unsigned(), 3600u);
    EXPECT_TRUE(s.find("cpu_temp_celsius")->is_null());
    EXPECT_EQ(s.find("ram_total_mb")->as_unsigned(), 16384u);
    // Used memory is total minus available: 16384 - 12288 MiB.
    EXPECT_EQ(s.find("ram_used_mb")->as_unsigned(), 4096u);
    EXPECT_EQ(s.find("gpu_usage_percent")->as_number(), 55.0);
    // The tree has no graphics temperature file, so the value is null, not 0.
    EXPECT_TRUE(s.find("gpu_temp_celsius")->is_null());
    EXPECT_EQ(s.find("gpu_vram_used_mb")->as_unsigned(), 2048u);
    EXPECT_EQ(s.find("gpu_vram_total_mb")->as_unsigned(), 2048u);
    EXPECT_EQ(s.find("pagefile_total_mb")->as_unsigned(), 4096u);
    EXPECT_EQ(s.find("pagefile_used_mb")->as_unsigned(), 512u);
    // The diskstats file does not change while the program runs, so the rate is 0.
    EXPECT_EQ(s.find("disk_read_mbps")->as_number(), 0.0);
    // The sensor file holds thousandths of a degree: 41850 is 41.85, which is reported as 42.
    EXPECT_EQ(s.find("nvme_temp_celsius")->as_number(), 42.0);
    // The bound only fits a count of milliseconds; a clock in seconds would give about a
    // thousandth of it.
    EXPECT_GT(s.find("timestamp_ms")->as_unsigned(), 1600000000000u);
}

TEST(MonitorCommands, NvidiaSmiAnswersAndFailures) {
    TempDir root, bin;
    write_machine(root);
    // The script compares its first two arguments with the expected query and exits with 3 on a
    // difference. A changed command line would thus show up as the tree's 55 percent below.
    write_tool(bin,
               "[ \"$1 $2\" = '--query-gpu=utilization.gpu,temperature.gpu,memory.used,memory.total "
               "--format=csv,noheader,nounits' ] || exit 3\necho '45, 61, 3120, 8192'");
    json::Value s = sample(machine(root, bin));
    EXPECT_EQ(s.find("gpu_usage_percent")->as_number(), 45.0);
    EXPECT_EQ(s.find("gpu_temp_celsius")->as_number(), 61.0);
    EXPECT_EQ(s.find("gpu_vram_used_mb")->as_unsigned(), 3120u);
    EXPECT_EQ(s.find("gpu_vram_total_mb")->as_unsigned(), 8192u);

    // The output is well formed, but a non-zero exit code discards it and the tree answers
    // instead.
    write_tool(bin, "echo '45, 61, 3120, 8192'; exit 1");
    EXPECT_EQ(sample(machine(root, bin)).find("gpu_usage_percent")->as_number(), 55.0);
}

TEST(MonitorCommands, HangingNvidiaSmiIsKilledAtItsLimit) {
    TempDir root, bin;
    write_machine(root);
    // The tool notes when it started; it sleeps far past the limit and its slack.
    write_tool(bin, "/bin/date +%s%N > " + bin.str() + "/started\necho '45, 61, 3120, 8192'\nexec /bin/sleep 120");
    // The wall clock is used because the script's date output must be comparable with it.
    const auto asked = std::chrono::system_clock::now().time_since_epoch();
    json::Value s = sample(machine(root, bin));
    const auto answered = std::chrono::system_clock::now().time_since_epoch();
    const auto started = std::chrono::nanoseconds(std::stoll(test::read_all(bin.str() + "/started")));
    // The limit runs from the tool's launch, which comes after the question and before the tool's
    // first line: the answer comes at least the limit after the question and at most limit and
    // slack after that line, whatever a loaded machine adds to the program's or the tool's start.
    constexpr auto limit = std::chrono::seconds(5), slack = std::chrono::seconds(10);
    EXPECT_GE(answered - asked, limit);
    EXPECT_LT(answered - started, limit + slack);
    // The tool printed a valid line before it hung, yet that line must not be used.
    EXPECT_EQ(s.find("gpu_usage_percent")->as_number(), 55.0);
    EXPECT_TRUE(s.find("gpu_temp_celsius")->is_null());
}

TEST(MonitorCommands, TopProcessesOnThisMachine) {
    // Without options the command reads the real machine, so only the shape of the answer can be
    // checked.
    test::HarnessRun run = test::invoke("get_top_processes");
    ASSERT_EQ(run.exit_code, 0) << run.out;
    json::Value list = json::parse(run.out);
    ASSERT_TRUE(list.is_array());
    EXPECT_FALSE(list.as_array().empty());
    for (const json::Value& p : list.as_array()) {
        EXPECT_TRUE(p.find("pid")->is_unsigned());
        EXPECT_FALSE(p.find("name")->as_string().empty());
        EXPECT_GE(p.find("cpu_pct")->as_number(), 0.0);
    }

    TempDir root, bin;
    write_machine(root);
    test::HarnessRun fixture = test::invoke("get_top_processes", "{}", machine(root, bin));
    // Chrome has a rule, but its ticks do not change between readings, so its load is 0 and it
    // stays unflagged. The 25600 resident pages make 100 MiB with 4 KiB pages. Comparing the whole
    // text also pins the key order and the 0.0 format.
    EXPECT_EQ(
        fixture.out,
        R"([{"pid":7,"name":"chrome","cpu_pct":0.0,"ram_mb":100,"is_known_interferer":false,"interferer_reason":null}])");
}

}  // namespace
}  // namespace vh::monitor
