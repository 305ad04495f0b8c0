/*
 * Builds rows of live counter values from /proc and /sys text below a root prefix. Disk throughput
 * needs two readings: read_disks sums the sectors of the whole disks and notes the time,
 * logical_disk_total_rows keeps the last reading per root under a mutex, and bytes_per_second
 * turns the difference into a rate. The graphics and swap rows come from a single reading and keep
 * no state. A graphics counter or swap list that cannot be read gives no rows.
 */
#include "platform/linux/live_counters.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/linux/proc_text.hpp"
#include "platform/linux/sysfs_read.hpp"
#include "platform/system_root.hpp"

namespace vh::platform::wmi {

namespace {

using proc_text::for_each_line;
using proc_text::read_if_present;
using proc_text::saturating_add;

// The views point into the text behind `line`, so they must not outlive it.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    proc_text::for_each_field(line, [&](std::string_view f) { out.push_back(f); });
    return out;
}

std::optional<std::uint64_t> to_u64(std::string_view s) { return proc_text::leading_u64(s); }

// Disks of the machine; partitions are not in /sys/block, and virtual
// devices would count the same traffic twice.
bool is_physical_disk(const std::string& root, std::string_view name) {
    // Matched as prefixes, so "md" covers md0 and md127 alike.
    for (std::string_view skip : {"loop", "ram", "zram", "dm-", "md", "sr", "fd", "nbd"})
        if (name.substr(0, skip.size()) == skip) return false;
    return sysfs::exists(under_root(root, "/sys/block/" + std::string(name)));
}

// Graphics cards "cardN" with their numbers; "card0-DP-1" is a connector.
std::vector<std::pair<unsigned, std::string>> graphics_cards(const std::string& root) {
    std::vector<std::pair<unsigned, std::string>> cards;
    const std::string drm = under_root(root, "/sys/class/drm");
    for (const std::string& name : sysfs::entries(drm)) {
        unsigned number = 0;
        if (!sysfs::starts_with(name, "card")) continue;
        // The number must run to the end of the name: "card1" gives 1, "card0-DP-1" stops at the
        // dash, and a bare "card" has no digits and fails.
        auto [ptr, ec] = std::from_chars(name.data() + 4, name.data() + name.size(), number);
        if (ec != std::errc() || ptr != name.data() + name.size()) continue;
        cards.emplace_back(number, drm + "/" + name + "/device");
    }
    return cards;
}

// Both graphics queries build their names here, so the rows of one card share a prefix: card 1
// gives "luid_0x00000000_0x1_phys_1".
std::string adapter_name(unsigned card) {
    return "luid_0x00000000_0x" + std::to_string(card) + "_phys_" + std::to_string(card);
}

struct DiskReading {
    DiskCounters counters;
    std::chrono::steady_clock::time_point at;
};

DiskReading read_disks(const std::string& root) {
    DiskReading reading;
    // A steady clock, so that setting the system time cannot distort the interval between two
    // readings.
    reading.at = std::chrono::steady_clock::now();
    if (std::optional<std::string> text = read_if_present(under_root(root, "/proc/diskstats")))
        reading.counters = parse_diskstats(*text, [&](std::string_view name) { return is_physical_disk(root, name); });
    return reading;
}

}  // namespace

DiskCounters parse_diskstats(std::string_view text, const std::function<bool(std::string_view)>& is_whole_disk) {
    DiskCounters total;
    for_each_line(text, [&](std::string_view line) {
        // major minor name reads merged sectors_read ms writes merged sectors_written ...
        const std::vector<std::string_view> f = fields(line);
        // f[9] is the highest index used, hence ten fields at least. "8 0 sda 100 0 2048 5 50 0
        // 4096" adds 2048 sectors read and 4096 written.
        if (f.size() < 10 || !is_whole_disk(f[2])) return;
        total.sectors_read = saturating_add(total.sectors_read, to_u64(f[5]).value_or(0));
        total.sectors_written = saturating_add(total.sectors_written, to_u64(f[9]).value_or(0));
    });
    return total;
}

std::vector<Row> parse_swaps(std::string_view text) {
    std::vector<Row> rows;
    bool header = true;
    for_each_line(text, [&](std::string_view line) {
        // The first line is dropped whatever it holds; it carries the column titles.
        if (header) {
            header = false;
            return;
        }
        // Filename Type Size Used Priority, sizes in KiB; file names escape blanks.
        const std::vector<std::string_view> f = fields(line);
        if (f.size() < 4) return;
        const std::optional<std::uint64_t> size = to_u64(f[2]);
        const std::optional<std::uint64_t> used = to_u64(f[3]);
        if (!size || !used) return;
        // KiB become MiB by the shift, rounded down: 2097148 gives 2047. The clamp comes before
        // the narrowing, so a huge size stays at the 32-bit maximum instead of wrapping.
        rows.push_back(Row{{"AllocatedBaseSize", std::uint32_t(std::min<std::uint64_t>(*size >> 10, UINT32_MAX))},
                           {"CurrentUsage", std::uint32_t(std::min<std::uint64_t>(*used >> 10, UINT32_MAX))}});
    });
    return rows;
}

std::uint64_t bytes_per_second(std::uint64_t sectors_before, std::uint64_t sectors_after,
                               std::chrono::nanoseconds interval) {
    // These checks also keep the unsigned subtraction below from wrapping and the division from
    // meeting zero.
    if (interval.count() <= 0 || sectors_after <= sectors_before) return 0;
    // For example, 2048 more sectors are 1048576 bytes; over 500 ms that is 2097152 bytes per
    // second.
    const double bytes = double(sectors_after - sectors_before) * 512.0;
    const double rate = bytes / (double(interval.count()) / 1e9);
    // As a double the literal rounds to 2^64, which no longer fits the result type, so the
    // comparison has to include equality before the cast.
    return rate >= 18446744073709551615.0 ? UINT64_MAX : std::uint64_t(rate);
}

std::vector<Row> logical_disk_total_rows(const std::string& root) {
    // The previous reading per root, so each sample measures since the last one.
    static std::mutex mutex;
    static std::map<std::string, DiskReading> previous;
    std::unique_lock lock(mutex);
    auto it = previous.find(root);
    DiskReading before;
    if (it != previous.end()) {
        before = it->second;
    } else {
        // The lock is released for the first reading and the wait, so that callers for other roots
        // are not held up for 100 ms. It is taken again before the map is touched.
        lock.unlock();
        before = read_disks(root);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        lock.lock();
    }
    // Read under the lock, so the readings stored for one root follow each other in time.
    const DiskReading now = read_disks(root);
    previous[root] = now;
    const auto interval = now.at - before.at;
    return {Row{
        {"Name", "_Total"},
        {"DiskReadBytesPersec", bytes_per_second(before.counters.sectors_read, now.counters.sectors_read, interval)},
        {"DiskWriteBytesPersec",
         bytes_per_second(before.counters.sectors_written, now.counters.sectors_written, interval)}}};
}

std::vector<Row> gpu_engine_rows(const std::string& root) {
    std::vector<Row> rows;
    // A card without this file gives no row. The one percentage per card is reported as its engine
    // 0.
    for (const auto& [card, device] : graphics_cards(root))
        if (std::optional<std::uint64_t> busy = sysfs::read_number(device + "/gpu_busy_percent"))
            rows.push_back(Row{{"Name", adapter_name(card) + "_eng_0_engtype_3D"}, {"UtilizationPercentage", *busy}});
    return rows;
}

std::vector<Row> gpu_adapter_memory_rows(const std::string& root) {
    std::vector<Row> rows;
    for (const auto& [card, device] : graphics_cards(root))
        if (std::optional<std::uint64_t> used = sysfs::read_number(device + "/mem_info_vram_used"))
            rows.push_back(Row{{"Name", adapter_name(card)}, {"DedicatedUsage", *used}});
    return rows;
}

std::vector<Row> page_file_rows(const std::string& root) {
    std::optional<std::string> text = read_if_present(under_root(root, "/proc/swaps"));
    return text ? parse_swaps(*text) : std::vector<Row>{};
}

}  // namespace vh::platform::wmi
