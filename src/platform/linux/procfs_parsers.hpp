#pragma once
// Pure parsers for the /proc texts the sampler reads.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sampler.hpp"

namespace vh::platform::procfs {

// Clock ticks of the "cpu" line of /proc/stat, and the number of "cpuN" lines.
struct ProcessorTimes {
    std::uint64_t idle_ticks = 0;  // idle + iowait
    std::uint64_t total_ticks = 0;  // user .. steal (guest time is inside user)
    std::uint32_t logical_count = 0;
};
std::optional<ProcessorTimes> parse_stat(std::string_view text);

// Busy share of the interval between two readings, in percent (0 for no interval).
float busy_percent(const ProcessorTimes& before, const ProcessorTimes& after);

// MemTotal, MemAvailable (or MemFree + Buffers + Cached on kernels without it),
// SwapTotal, SwapFree, in bytes.
MemoryFigures parse_meminfo(std::string_view text);

// One entry per "processor" block: its number, "model name" (else "Processor"
// or "Hardware") and "cpu MHz" truncated.
struct CpuinfoEntry {
    std::uint32_t number = 0;
    std::string brand;
    std::uint64_t mhz = 0;
};
std::vector<CpuinfoEntry> parse_cpuinfo(std::string_view text);

// /proc/<pid>/stat: the name between the first "(" and the last ")" (names may
// hold blanks, parentheses and line breaks), the parent's id and utime + stime in ticks.
struct ProcessStat {
    std::string comm;
    std::uint64_t parent = 0;
    std::uint64_t ticks = 0;
};
std::optional<ProcessStat> parse_process_stat(std::string_view text);

// The resident page count, the second field of /proc/<pid>/statm.
std::optional<std::uint64_t> parse_statm_resident(std::string_view text);

// The kernel keeps 15 bytes of a name; when `comm` may have been cut, the
// program's own name from its command line is used if it starts with `comm`.
std::string full_process_name(std::string_view comm, std::string_view cmdline);

}  // namespace vh::platform::procfs
