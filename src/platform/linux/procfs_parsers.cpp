/*
 * Parses the text of /proc files into figures; callers pass the text in, and nothing here opens a
 * file or keeps state. System load takes two steps: parse_stat sums the ticks of one snapshot, and
 * busy_percent compares two of them. Process names also take two, since parse_process_stat yields
 * a name that may be cut and full_process_name completes it from the command line. Sums saturate
 * instead of wrapping.
 */
#include "platform/linux/procfs_parsers.hpp"

#include "platform/linux/proc_text.hpp"

namespace vh::platform::procfs {

namespace {

// The kernel keeps at most 15 bytes of a process name, so a name of this length may have been cut.
constexpr std::size_t kCommLimit = 15;

std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    std::size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

using proc_text::for_each_field;
using proc_text::for_each_line;
using proc_text::saturating_add;

std::optional<std::uint64_t> to_u64(std::string_view s) { return proc_text::leading_u64(s); }

}  // namespace

std::optional<ProcessorTimes> parse_stat(std::string_view text) {
    ProcessorTimes times;
    bool found_total = false;
    for_each_line(text, [&](std::string_view line) {
        if (line.substr(0, 3) != "cpu") return;
        // Lines such as "cpu0" only count logical processors; their ticks are already part of the
        // "cpu" line.
        if (line.size() > 3 && line[3] >= '0' && line[3] <= '9') {
            ++times.logical_count;
            return;
        }
        if (line.size() <= 3 || (line[3] != ' ' && line[3] != '\t')) return;
        // user nice system idle iowait irq softirq steal guest guest_nice
        int index = -1;
        for_each_field(line, [&](std::string_view field) {
            ++index;
            // Field 0 is the word "cpu". The guest times after field 8 are already contained in
            // user and nice, so adding them would count them twice.
            if (index == 0 || index > 8) return;
            std::uint64_t v = to_u64(field).value_or(0);
            times.total_ticks = saturating_add(times.total_ticks, v);
            // Waiting for I/O counts as idle. "cpu 100 0 50 800 50 0 0 0" gives 1000 total and 850
            // idle ticks.
            if (index == 4 || index == 5) times.idle_ticks = saturating_add(times.idle_ticks, v);
        });
        // The line must reach at least the idle column; shorter ones give no usable load.
        found_total = index >= 4;
    });
    if (!found_total) return std::nullopt;
    return times;
}

// Going from 1000 total and 850 idle ticks to 1200 and 1000 makes 200 ticks, 150 of them idle, so
// 25 percent. Without progress in the total the result is 0.
float busy_percent(const ProcessorTimes& before, const ProcessorTimes& after) {
    if (after.total_ticks <= before.total_ticks) return 0.0f;
    const std::uint64_t total = after.total_ticks - before.total_ticks;
    // An idle count that fell is taken as no idle time, since the unsigned difference would wrap.
    const std::uint64_t idle = after.idle_ticks > before.idle_ticks ? after.idle_ticks - before.idle_ticks : 0;
    if (idle >= total) return 0.0f;
    return float(double(total - idle) / double(total) * 100.0);
}

MemoryFigures parse_meminfo(std::string_view text) {
    // Optionals tell a missing line from a zero, which decides below whether available memory has
    // to be estimated.
    std::optional<std::uint64_t> total, available, free, buffers, cached, swap_total, swap_free;
    for_each_line(text, [&](std::string_view line) {
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return;
        std::string_view key = line.substr(0, colon);
        std::string_view rest = trim(line.substr(colon + 1));
        std::optional<std::uint64_t> kb = to_u64(rest.substr(0, rest.find(' ')));
        if (!kb) return;
        // The "kB" of this file are units of 1024 bytes: "16384 kB" gives 16777216.
        std::uint64_t bytes = *kb > UINT64_MAX / 1024 ? UINT64_MAX : *kb * 1024;
        if (key == "MemTotal") total = bytes;
        else if (key == "MemAvailable") available = bytes;
        else if (key == "MemFree") free = bytes;
        else if (key == "Buffers") buffers = bytes;
        else if (key == "Cached") cached = bytes;
        else if (key == "SwapTotal") swap_total = bytes;
        else if (key == "SwapFree") swap_free = bytes;
    });
    MemoryFigures m;
    m.total_bytes = total.value_or(0);
    // Kernels that print no MemAvailable get an estimate: free memory plus buffers and page cache.
    m.available_bytes = available
                            ? *available
                            : saturating_add(saturating_add(free.value_or(0), buffers.value_or(0)), cached.value_or(0));
    // The cap lets a caller subtract available from total without wrapping.
    if (m.available_bytes > m.total_bytes) m.available_bytes = m.total_bytes;
    m.swap_total_bytes = swap_total.value_or(0);
    m.swap_free_bytes = swap_free.value_or(0);
    return m;
}

std::vector<CpuinfoEntry> parse_cpuinfo(std::string_view text) {
    std::vector<CpuinfoEntry> out;
    std::string fallback_brand;  // "Hardware" line some systems print once at the end
    for_each_line(text, [&](std::string_view line) {
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return;
        std::string_view key = trim(line.substr(0, colon));
        std::string_view value = trim(line.substr(colon + 1));
        if (key == "processor") {
            CpuinfoEntry entry;
            // An unreadable number is replaced by the entry's position in the list.
            entry.number = std::uint32_t(to_u64(value).value_or(out.size()));
            out.push_back(std::move(entry));
            return;
        }
        if (key == "Hardware" && fallback_brand.empty()) fallback_brand = value;
        // Lines ahead of the first "processor" line belong to no entry.
        if (out.empty()) return;
        CpuinfoEntry& current = out.back();
        // "model name" overrides any earlier brand, while "Processor" only fills an empty one.
        if (key == "model name" || (key == "Processor" && current.brand.empty())) {
            current.brand = value;
        } else if (key == "cpu MHz") {
            // The fraction is cut, not rounded: "2399.998" gives 2399.
            current.mhz = to_u64(value.substr(0, value.find('.'))).value_or(0);
        }
    });
    // Done last, because the "Hardware" line may follow all the entries it serves.
    for (CpuinfoEntry& entry : out)
        if (entry.brand.empty()) entry.brand = fallback_brand;
    return out;
}

// The name may itself hold blanks and parentheses, so it runs from the first '(' to the last ')':
// "42 (a) b) S 1 ..." yields "a) b".
std::optional<ProcessStat> parse_process_stat(std::string_view text) {
    std::size_t open = text.find('(');
    std::size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
    ProcessStat stat;
    stat.comm = std::string(text.substr(open + 1, close - open - 1));
    // After the name: state(3) ppid pgrp session tty_nr tpgid flags minflt
    // cminflt majflt cmajflt utime(14) stime(15).
    int field = 2;
    std::optional<std::uint64_t> parent, utime, stime;
    for_each_field(text.substr(close + 1), [&](std::string_view value) {
        // The process id and the name were fields 1 and 2, so the first value here, the state,
        // becomes 3.
        ++field;
        if (field == 4) parent = to_u64(value);
        if (field == 14) utime = to_u64(value);
        if (field == 15) stime = to_u64(value);
    });
    if (!parent || !utime || !stime) return std::nullopt;
    stat.parent = *parent;
    // User and system time together, in clock ticks.
    stat.ticks = saturating_add(*utime, *stime);
    return stat;
}

std::optional<std::uint64_t> parse_statm_resident(std::string_view text) {
    int index = 0;
    std::optional<std::uint64_t> resident;
    for_each_field(trim(text), [&](std::string_view value) {
        // The second field is the resident size, counted in pages and not bytes.
        if (++index == 2) resident = to_u64(value);
    });
    return resident;
}

std::string full_process_name(std::string_view comm, std::string_view cmdline) {
    // A shorter name cannot have been cut, so the command line is not consulted.
    if (comm.size() < kCommLimit) return std::string(comm);
    // Gives the program's file name if it is longer than comm and begins with it, otherwise an
    // empty view. For "gnome-terminal-", the path "/usr/libexec/gnome-terminal-server" gives
    // "gnome-terminal-server".
    auto extends_comm = [&](std::string_view program) {
        std::size_t slash = program.rfind('/');
        if (slash != std::string_view::npos) program.remove_prefix(slash + 1);
        return program.size() > comm.size() && program.substr(0, comm.size()) == comm ? program : std::string_view();
    };
    // Arguments are separated by null bytes, so this is the first one.
    std::string_view program = cmdline.substr(0, cmdline.find('\0'));
    // The whole argument is tried first, so that a path containing blanks is not split.
    std::string_view name = extends_comm(program);
    // Programs that rewrite their title put it all in the first argument.
    if (name.empty()) name = extends_comm(program.substr(0, program.find(' ')));
    // With an empty or unrelated command line the name stays as the kernel gave it.
    return std::string(name.empty() ? comm : name);
}

}  // namespace vh::platform::procfs
