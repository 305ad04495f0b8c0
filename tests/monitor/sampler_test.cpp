// The Linux sampler against small /proc and /sys trees.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/linux/procfs_parsers.hpp"
#include "platform/sampler.hpp"
#include "support/temp_dir.hpp"

namespace vh::platform {
namespace {

// Checks the Linux sampler in two layers: pure parsers fed with kernel text, then whole samplers
// reading a directory tree. The parsers return an empty result or default figures when input is
// missing. The sampler takes a first reading when it is made and another on refresh_all, and loads
// are computed from the difference between the two. A test that wants a load must therefore change
// the files between those steps.
TEST(ProcfsParsers, StatTotalsAndLogicalCount) {
    auto t = procfs::parse_stat(
        "cpu  100 5 50 800 40 1 2 3 7 0\ncpu0 50 2 25 400 20 0 1 1 0 0\ncpu1 50 3 25 400 20 1 1 2 0 0\nintr 1\n");
    ASSERT_TRUE(t);
    // The guest column, 7 here, is left out, since adding it would count those ticks twice.
    EXPECT_EQ(t->total_ticks, 100u + 5 + 50 + 800 + 40 + 1 + 2 + 3);  // guest is inside user
    // Waiting for I/O counts as idle: 800 + 40.
    EXPECT_EQ(t->idle_ticks, 840u);
    EXPECT_EQ(t->logical_count, 2u);
    EXPECT_FALSE(procfs::parse_stat("intr 1\n"));

    // The fields are idle ticks, total ticks and processor count. Of 200 ticks that passed 50 were
    // idle, so the load is 75 percent.
    procfs::ProcessorTimes before{800, 1000, 2}, after{850, 1200, 2};
    EXPECT_FLOAT_EQ(procfs::busy_percent(before, after), 75.0f);
    EXPECT_FLOAT_EQ(procfs::busy_percent(after, before), 0.0f);  // counters never run backwards
}

TEST(ProcfsParsers, MeminfoWithAndWithoutAvailable) {
    MemoryFigures m = procfs::parse_meminfo(
        "MemTotal:       16000000 kB\nMemFree:  1000 kB\nMemAvailable:    8000000 kB\n"
        "SwapTotal: 2048 kB\nSwapFree: 1024 kB\n");
    // The kernel's kB means 1024 bytes.
    EXPECT_EQ(m.total_bytes, 16000000ull * 1024);
    EXPECT_EQ(m.available_bytes, 8000000ull * 1024);
    EXPECT_EQ(m.swap_total_bytes, 2048ull * 1024);
    EXPECT_EQ(m.swap_free_bytes, 1024ull * 1024);

    MemoryFigures old = procfs::parse_meminfo("MemTotal: 100 kB\nMemFree: 10 kB\nBuffers: 5 kB\nCached: 20 kB\n");
    // Without MemAvailable the figure is estimated as free + buffers + cached: 10 + 5 + 20.
    EXPECT_EQ(old.available_bytes, 35u * 1024);
}

TEST(ProcfsParsers, CpuinfoBlocks) {
    auto cpus = procfs::parse_cpuinfo(
        "processor\t: 0\nmodel name\t: AMD Ryzen 5 7600X 6-Core Processor\ncpu MHz\t\t: 4699.998\n\n"
        "processor\t: 1\nmodel name\t: AMD Ryzen 5 7600X 6-Core Processor\ncpu MHz\t\t: 545.123\n\n");
    ASSERT_EQ(cpus.size(), 2u);
    EXPECT_EQ(cpus[0].brand, "AMD Ryzen 5 7600X 6-Core Processor");
    // The clock is cut, not rounded: 4699.998 gives 4699.
    EXPECT_EQ(cpus[0].mhz, 4699u);
    EXPECT_EQ(cpus[1].number, 1u);
    EXPECT_EQ(cpus[1].mhz, 545u);

    // The last block has no processor number, so it adds no processor, but its Hardware line
    // supplies the brand that the first block lacks.
    auto arm = procfs::parse_cpuinfo("processor : 0\nBogoMIPS : 50\n\nHardware : Some SoC\n");
    ASSERT_EQ(arm.size(), 1u);
    EXPECT_EQ(arm[0].brand, "Some SoC");
}

TEST(ProcfsParsers, HostileProcessNames) {
    struct Case {
        const char* stat;
        const char* comm;
    };
    // A process can put spaces, brackets and line breaks into its name, so the name runs from the
    // first opening bracket to the last closing one. Splitting at spaces first would shift the
    // later fields.
    const Case cases[] = {
        {"42 (plain) S 1 42 42 0 -1 0 0 0 0 0 7 3 0 0", "plain"},
        {"42 (a b) c) R 1 42 42 0 -1 0 0 0 0 0 7 3 0 0", "a b) c"},
        {"42 (two\nlines) S 1 42 42 0 -1 0 0 0 0 0 7 3 0 0", "two\nlines"},
        {"42 (() S 1 42 42 0 -1 0 0 0 0 0 7 3 0 0", "("},
    };
    for (const Case& c : cases) {
        auto stat = procfs::parse_process_stat(c.stat);
        ASSERT_TRUE(stat) << c.stat;
        EXPECT_EQ(stat->comm, c.comm);
        EXPECT_EQ(stat->parent, 1u);
        // User and system time are added: 7 + 3.
        EXPECT_EQ(stat->ticks, 10u);
    }
    // Both a name without its closing bracket and a line too short to reach the tick fields are
    // refused.
    EXPECT_FALSE(procfs::parse_process_stat("42 (cut"));
    EXPECT_FALSE(procfs::parse_process_stat("42 (short) S 1 2"));
}

TEST(ProcfsParsers, FullNameFromCommandLine) {
    struct Case {
        const char* comm;
        std::string cmdline;
        const char* name;
    };
    // The kernel cuts names to 15 characters, and the four long cases have exactly that length.
    // The command line may extend such a name only if its program's base name begins with it;
    // python3 does not begin with python3.11-long. The explicit string lengths keep the zero bytes
    // that separate arguments.
    const Case cases[] = {
        {"bash", std::string("/bin/bash\0-l\0", 13), "bash"},
        {"steamwebhelper_", std::string("/home/u/.steam/steamwebhelper_sniper\0--x\0", 41), "steamwebhelper_sniper"},
        // A title rewritten into one argument.
        {"chrome_crashpad", "/opt/app/chrome_crashpad_handler --database=/tmp/a b", "chrome_crashpad_handler"},
        // A command line that names something else keeps the kernel's name.
        {"kworker/u16:3-e", "", "kworker/u16:3-e"},
        {"python3.11-long", std::string("/usr/bin/python3\0script\0", 24), "python3.11-long"},
    };
    for (const Case& c : cases) EXPECT_EQ(procfs::full_process_name(c.comm, c.cmdline), c.name) << c.comm;
}

TEST(ProcfsParsers, StatmResident) {
    // The second field is the resident size, counted in pages.
    EXPECT_EQ(procfs::parse_statm_resident("1000 250 30 1 0 100 0\n"), 250u);
    EXPECT_FALSE(procfs::parse_statm_resident("1000"));
}

TEST(LinuxSampler, ReadsFixtureTreeAndMeasuresBetweenRefreshes) {
    test::TempDir root;
    // The counters start at zero, so the later readings equal the ticks that passed.
    root.write("proc/stat", "cpu  0 0 0 0 0 0 0 0 0 0\ncpu0 0 0 0 0 0 0 0 0 0 0\ncpu1 0 0 0 0 0 0 0 0 0 0\n");
    root.write("proc/meminfo", "MemTotal: 2048 kB\nMemAvailable: 1024 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n");
    root.write("proc/cpuinfo",
               "processor : 0\nmodel name : Test CPU\ncpu MHz : 3000.0\n\nprocessor : 1\nmodel name : Test CPU\n"
               "cpu MHz : 3100.0\n");
    root.write("sys/devices/system/cpu/cpu1/cpufreq/scaling_cur_freq", "4650000\n");
    root.write("proc/7/stat", "7 (game) S 1 7 7 0 -1 0 0 0 0 0 0 0 0 0");
    root.write("proc/7/statm", "100 10 0 0 0 0 0");
    root.write("proc/12/stat", "12 (idle thing) S 1 12 12 0 -1 0 0 0 0 0 0 0 0 0");
    root.write("proc/12/statm", "100 1 0 0 0 0 0");
    // Neither this directory, whose name is not a number, nor number 99, which has no stat file,
    // may appear in the process list.
    root.write("proc/self/stat", "not a process");
    root.write("proc/99/status", "a process that vanished: no stat file");

    auto sampler = make_system_sampler(SamplerContents::everything, root.str());
    ASSERT_EQ(sampler->logical_processors().size(), 2u);
    EXPECT_EQ(sampler->logical_processors()[0].brand, "Test CPU");
    EXPECT_EQ(sampler->logical_processors()[0].frequency_mhz, 3000u);
    // The cpufreq file is in kHz and takes precedence over the 3100 from cpuinfo. Processor 0 has
    // no such file and keeps its cpuinfo clock.
    EXPECT_EQ(sampler->logical_processors()[1].frequency_mhz, 4650u);
    EXPECT_EQ(sampler->memory().total_bytes, 2048u * 1024);
    EXPECT_EQ(sampler->memory().available_bytes, 1024u * 1024);

    // 400 ticks pass on two processors: 200 per processor. The game spent 200
    // ticks (one processor fully busy); the machine was 50 % idle.
    root.write("proc/stat", "cpu  200 0 0 200 0 0 0 0 0 0\ncpu0 0 0 0 0 0 0 0 0 0 0\ncpu1 0 0 0 0 0 0 0 0 0 0\n");
    root.write("proc/7/stat", "7 (game) S 1 7 7 0 -1 0 0 0 0 0 150 50 0 0");
    sampler->refresh_all();

    EXPECT_FLOAT_EQ(sampler->processor_load_percent(), 50.0f);
    const auto& list = sampler->processes();
    ASSERT_EQ(list.size(), 2u);
    // Pid 7 comes before 12, which an order by directory name as text would reverse.
    EXPECT_EQ(list[0].pid, 7u);
    EXPECT_EQ(list[0].name, "game");
    // The scale is per processor: 200 ticks spent out of 200 available on one give 100, though the
    // whole machine is only half busy.
    EXPECT_FLOAT_EQ(list[0].cpu_usage, 100.0f);
    // The page size is asked from the system because it differs between machines.
    EXPECT_EQ(list[0].memory_bytes, 10u * std::uint64_t(::sysconf(_SC_PAGESIZE)));
    EXPECT_EQ(list[1].name, "idle thing");
    EXPECT_FLOAT_EQ(list[1].cpu_usage, 0.0f);
}

TEST(LinuxSampler, MissingSourcesLeaveDefaults) {
    test::TempDir root;
    auto sampler = make_system_sampler(SamplerContents::everything, root.str());
    // Refreshing an empty tree must neither fail nor produce entries. With no ticks in either
    // reading the load is 0, not a division by zero.
    sampler->refresh_all();
    EXPECT_TRUE(sampler->logical_processors().empty());
    EXPECT_EQ(sampler->memory().total_bytes, 0u);
    EXPECT_TRUE(sampler->processes().empty());
    EXPECT_FLOAT_EQ(sampler->processor_load_percent(), 0.0f);
}

TEST(LinuxSampler, RealMachineAnswers) {
    auto sampler = make_system_sampler(SamplerContents::everything, "/");
    EXPECT_FALSE(sampler->logical_processors().empty());
    EXPECT_GT(sampler->memory().total_bytes, 0u);
    bool found_self = false;
    // The test's own process is certain to be running, so it is the one entry that can be expected
    // on an unknown machine. The first reading alone must list it, as no refresh is made.
    for (const ProcessUsage& p : sampler->processes()) found_self |= p.pid == std::uint32_t(::getpid());
    EXPECT_TRUE(found_self);
}

}  // namespace
}  // namespace vh::platform
