#pragma once
// The Linux sources of the live counters (graphics engines and memory, disk
// throughput, swap areas), as rows of the columns the live queries ask for.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wmi.hpp"

namespace vh::platform::wmi {

// Sectors (512 bytes each) read and written by the whole disks of /proc/diskstats;
// `is_whole_disk` tells a disk from a partition or a virtual device.
struct DiskCounters {
    std::uint64_t sectors_read = 0;
    std::uint64_t sectors_written = 0;
};
DiskCounters parse_diskstats(std::string_view text, const std::function<bool(std::string_view)>& is_whole_disk);

// One row per swap area of /proc/swaps: AllocatedBaseSize and CurrentUsage in MiB.
std::vector<Row> parse_swaps(std::string_view text);

// Bytes per second between two readings; 0 when no time passed or a counter fell.
std::uint64_t bytes_per_second(std::uint64_t sectors_before, std::uint64_t sectors_after,
                               std::chrono::nanoseconds interval);

// The "_Total" row: Name, DiskReadBytesPersec, DiskWriteBytesPersec, measured
// since the previous call for the same root (over 100 ms on the first).
std::vector<Row> logical_disk_total_rows(const std::string& root);

// Per graphics card with a busy counter (amdgpu): Name ("..._phys_N_eng_0_engtype_3D")
// and UtilizationPercentage.
std::vector<Row> gpu_engine_rows(const std::string& root);

// Per graphics card with a video-memory counter: Name and DedicatedUsage (bytes).
std::vector<Row> gpu_adapter_memory_rows(const std::string& root);

std::vector<Row> page_file_rows(const std::string& root);

}  // namespace vh::platform::wmi
