// The system-information sampler over /proc and /sys.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/linux/proc_text.hpp"
#include "platform/linux/procfs_parsers.hpp"
#include "platform/sampler.hpp"
#include "platform/system_root.hpp"
#include "text/utf8.hpp"

namespace vh::platform {

namespace {

using proc_text::read_if_present;

// Holds the latest snapshot of each figure: the refresh methods read the files and replace it, the
// getters return it without reading anything. Load and process refreshes keep separate baselines
// of processor times, so calling one does not shorten the interval the other measures. Nothing
// here locks, so a refresh must not overlap with another call on the same object.
class LinuxSampler final : public SystemSampler {
public:
    LinuxSampler(SamplerContents contents, std::string root) : root_(std::move(root)) {
        // sysconf reports failure as -1; the test is made on the signed value, because after the
        // cast -1 would become a huge page size.
        page_size_ = std::uint64_t(::sysconf(_SC_PAGESIZE) > 0 ? ::sysconf(_SC_PAGESIZE) : 4096);
        read_logical_processors();
        refresh_processor_load();
        refresh_memory();
        // With other contents the process list stays empty until refresh_processes is called.
        if (contents == SamplerContents::everything) refresh_processes();
    }

    void refresh_processor_load() override {
        std::optional<procfs::ProcessorTimes> now = read_times();
        // A failed read keeps both the old percentage and the old baseline, so the next good read
        // covers the whole time since the last good one.
        if (!now) return;
        load_percent_ = procfs::busy_percent(last_load_times_, *now);
        last_load_times_ = *now;
    }

    void refresh_memory() override {
        std::optional<std::string> text = read_if_present(path("/proc/meminfo"));
        // Unlike the load, an unreadable meminfo discards the earlier figures.
        memory_ = text ? procfs::parse_meminfo(*text) : MemoryFigures{};
    }

    void refresh_processes() override {
        std::optional<procfs::ProcessorTimes> now = read_times();
        // Ticks one logical processor could have spent since the last refresh.
        double interval_ticks = 0.0;
        // The strict comparison keeps the unsigned subtraction from wrapping and the interval
        // above zero, as it is a divisor below. With 8 logical processors and 800 more total ticks
        // the interval is 100, so a process that spent 50 ticks shows 50 % and one that kept two
        // processors busy shows 200 %.
        if (now && have_process_times_ && now->total_ticks > last_process_times_.total_ticks) {
            interval_ticks = double(now->total_ticks - last_process_times_.total_ticks) /
                             double(now->logical_count > 0 ? now->logical_count : 1);
        }

        // Built afresh and swapped in at the end, so ids of ended processes drop out instead of
        // piling up.
        std::unordered_map<std::uint32_t, std::uint64_t> ticks_now;
        std::vector<ProcessUsage> list;
        const std::string proc = path("/proc");
        if (DIR* dir = ::opendir(proc.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                std::optional<std::uint32_t> pid = proc_text::entry_id(entry->d_name);
                if (!pid) continue;
                std::optional<ProcessUsage> usage = read_process(proc + "/" + entry->d_name, *pid, ticks_now);
                if (!usage) continue;
                auto before = process_ticks_.find(*pid);
                // A reused id can carry fewer ticks than its predecessor had, and the unsigned
                // difference would wrap. Such a process, like one seen for the first time, keeps
                // the default usage for this round.
                if (before != process_ticks_.end() && interval_ticks > 0.0 && ticks_now[*pid] >= before->second)
                    usage->cpu_usage = float(double(ticks_now[*pid] - before->second) / interval_ticks * 100.0);
                list.push_back(std::move(*usage));
            }
            ::closedir(dir);
        }
        // readdir promises no order.
        std::sort(list.begin(), list.end(), [](const ProcessUsage& a, const ProcessUsage& b) { return a.pid < b.pid; });
        processes_ = std::move(list);
        process_ticks_ = std::move(ticks_now);
        if (now) {
            last_process_times_ = *now;
            have_process_times_ = true;
        }
    }

    float processor_load_percent() const override { return load_percent_; }
    const std::vector<LogicalProcessor>& logical_processors() const override { return processors_; }
    MemoryFigures memory() const override { return memory_; }
    // The reference stays bound to the member, but the next refresh_processes replaces the
    // elements, so pointers and iterators into the list do not survive it.
    const std::vector<ProcessUsage>& processes() const override { return processes_; }

private:
    std::string path(std::string_view absolute) const { return under_root(root_, absolute); }

    std::optional<procfs::ProcessorTimes> read_times() const {
        std::optional<std::string> text = read_if_present(path("/proc/stat"));
        if (!text) return std::nullopt;
        return procfs::parse_stat(*text);
    }

    // Runs once, from the constructor, so the clocks are those of that moment and no refresh
    // updates them.
    void read_logical_processors() {
        std::optional<std::string> text = read_if_present(path("/proc/cpuinfo"));
        if (!text) return;
        for (const procfs::CpuinfoEntry& entry : procfs::parse_cpuinfo(*text)) {
            LogicalProcessor cpu{text::to_utf8_lossy(entry.brand), entry.mhz};
            // The current clock of cpufreq (kHz) is fresher than cpuinfo's figure.
            const std::string freq =
                path("/sys/devices/system/cpu/cpu" + std::to_string(entry.number) + "/cpufreq/scaling_cur_freq");
            // Integer division: 3600000 kHz becomes 3600 MHz. Without a readable number the figure
            // from cpuinfo stands.
            if (std::optional<std::string> khz = read_if_present(freq))
                if (std::optional<std::uint64_t> value = proc_text::leading_u64(*khz))
                    cpu.frequency_mhz = *value / 1000;
            processors_.push_back(std::move(cpu));
        }
    }

    // Returns nothing when the process ended between the folder listing and the read. The tick
    // count goes into `ticks` just before a successful return, so the caller finds an entry for
    // each usage it receives.
    std::optional<ProcessUsage> read_process(const std::string& dir, std::uint32_t pid,
                                             std::unordered_map<std::uint32_t, std::uint64_t>& ticks) const {
        std::optional<std::string> stat_text = read_if_present(dir + "/stat");
        if (!stat_text) return std::nullopt;  // gone meanwhile
        std::optional<procfs::ProcessStat> stat = procfs::parse_process_stat(*stat_text);
        if (!stat) return std::nullopt;
        ProcessUsage usage;
        usage.pid = pid;
        std::string cmdline;
        // The kernel cuts comm to 15 bytes, so a shorter name is complete and needs no second file
        // read.
        if (stat->comm.size() >= 15) cmdline = read_if_present(dir + "/cmdline").value_or("");
        usage.name = text::to_utf8_lossy(procfs::full_process_name(stat->comm, cmdline));
        if (std::optional<std::string> statm = read_if_present(dir + "/statm")) {
            std::uint64_t pages = procfs::parse_statm_resident(*statm).value_or(0);
            // Saturates instead of letting the product wrap to a small size.
            usage.memory_bytes = pages > UINT64_MAX / page_size_ ? UINT64_MAX : pages * page_size_;
        }
        ticks[pid] = stat->ticks;
        return usage;
    }

    std::string root_;
    std::uint64_t page_size_ = 4096;
    std::vector<LogicalProcessor> processors_;
    MemoryFigures memory_;
    float load_percent_ = 0.0f;
    procfs::ProcessorTimes last_load_times_;
    procfs::ProcessorTimes last_process_times_;
    // False until refresh_processes has read /proc/stat once; before that there is no interval to
    // measure usage against.
    bool have_process_times_ = false;
    std::unordered_map<std::uint32_t, std::uint64_t> process_ticks_;
    std::vector<ProcessUsage> processes_;
};

}  // namespace

std::unique_ptr<SystemSampler> make_system_sampler(SamplerContents contents, const std::string& root) {
    return std::make_unique<LinuxSampler>(contents, root);
}

std::unique_ptr<SystemSampler> make_system_sampler(SamplerContents contents) {
    return make_system_sampler(contents, system_root());
}

}  // namespace vh::platform
