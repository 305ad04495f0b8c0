/*
 * Collects clock, graphics, disk, page-file and temperature figures from WMI queries, and parses
 * the text that nvidia-smi prints. Each public reader opens its own connection, runs its queries
 * and hands the rows to small helpers that pick out columns by name. A failed connection, failed
 * query or missing column ends as an absent value or a zero, not as an error of its own. Absent
 * and zero are kept apart where the result type allows it, so callers can choose a fallback.
 */
#include "commands/monitor/live_readings.hpp"

#include <algorithm>
#include <charconv>
#include <map>

#include "commands/monitor/keyword_match.hpp"
#include "platform/wmi_live_queries.hpp"
#include "text/utf8.hpp"

namespace vh::monitor {

namespace live = platform::wmi::live;
using platform::wmi::QueryResult;
using platform::wmi::Row;

namespace {

// The pointer refers into the row, so it must not be used after the row is gone. Null means the
// query returned no such column.
const platform::wmi::Value* column(const Row& row, std::string_view name) {
    auto it = row.find(name);
    return it == row.end() ? nullptr : &it->second;
}

// A number column: either unsigned integer width, else absent.
std::optional<std::uint64_t> number(const Row& row, std::string_view name) {
    const platform::wmi::Value* v = column(row, name);
    return v ? v->unsigned_32_or_64() : std::nullopt;
}

// A missing or non-text column gives an empty string, so the keyword searches on it simply find
// nothing.
std::string lower_text(const Row& row, std::string_view name) {
    const platform::wmi::Value* v = column(row, name);
    const std::string* text = v ? v->text() : nullptr;
    return text ? lower_for_keywords(*text) : std::string();
}

std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n\v\f";
    const std::size_t b = s.find_first_not_of(blanks);
    // Text made only of blanks has no first character to keep and returns early, before the length
    // is computed from two valid positions.
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// std::from_chars does not accept a leading plus sign, so one is removed first. Only one is: "++5"
// still fails to parse.
std::string_view without_plus(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return s;
}

std::optional<float> parse_float(std::string_view s) {
    s = without_plus(s);
    float v = 0.0f;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so "45" parses but "45 %" gives nothing instead of 45.
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<std::uint64_t> parse_u64(std::string_view s) {
    s = without_plus(s);
    std::uint64_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The test runs before the addition, because an unsigned sum that wrapped would look like a small
// valid number.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// Zero bytes count as unknown, but a small non-zero amount does not: 1048575 bytes give 0 MiB, a
// present value.
std::optional<std::uint64_t> positive_mb(std::optional<std::uint64_t> bytes) {
    if (!bytes || *bytes == 0) return std::nullopt;
    return *bytes >> 20;
}

// "phys_" + the part after the first part "phys" of the engine name.
std::string adapter_key(std::string_view lower_name) {
    // For "luid_0x1_phys_1_eng_0_engtype_3d" the parts are "luid", "0x1", "phys", "1" and so on,
    // which gives the key "phys_1".
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t cut = lower_name.find('_');
        parts.push_back(lower_name.substr(0, cut));
        if (cut == std::string_view::npos) break;
        lower_name.remove_prefix(cut + 1);
    }
    // The bound leaves out the last part, since a closing "phys" has nothing after it to read.
    // Such a name, like one without "phys", falls to the default key.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] == "phys") return "phys_" + std::string(parts[i + 1]);
    return "phys_0";
}

// Adds up the 3D engine rows of each adapter and reports the busiest adapter, not the total. Rows
// of 30 and 25 on phys_0 and one of 40 on phys_1 give 55.
std::optional<float> usage_from_engines(const QueryResult& result) {
    if (!result.ok()) return std::nullopt;
    std::map<std::string, float> per_adapter;
    for (const Row& row : result.rows) {
        const std::string name = lower_text(row, "Name");
        if (name.find("engtype_3d") == std::string::npos) continue;
        const std::optional<std::uint64_t> use = number(row, "UtilizationPercentage");
        if (!use) continue;
        per_adapter[adapter_key(name)] += float(*use);
    }
    // No usable row means unknown, whereas rows that all read 0 mean an idle adapter and return 0.
    if (per_adapter.empty()) return std::nullopt;
    float busiest = 0.0f;
    for (const auto& [key, sum] : per_adapter) busiest = std::max(busiest, sum);
    // The sum over several rows can pass 100, so it is capped to stay a percentage.
    return std::min(busiest, 100.0f);
}

// Takes the largest row instead of a sum, so the figure belongs to one adapter when several are
// listed.
std::optional<std::uint64_t> vram_used_from_counters(const QueryResult& result) {
    if (!result.ok()) return std::nullopt;
    std::optional<std::uint64_t> largest;
    for (const Row& row : result.rows)
        if (std::optional<std::uint64_t> used = number(row, "DedicatedUsage"))
            largest = std::max(largest.value_or(0), *used);
    return positive_mb(largest);
}

std::optional<std::uint64_t> vram_total_from_controllers(const QueryResult& result) {
    if (!result.ok()) return std::nullopt;
    std::optional<std::uint64_t> largest;
    for (const Row& row : result.rows) {
        const std::optional<std::uint64_t> ram = number(row, "AdapterRAM");
        if (!ram) continue;
        // The first NVIDIA controller with a readable size wins at once, even over a larger one
        // seen earlier. The largest size is used only when no such controller turns up.
        if (lower_text(row, "Name").find("nvidia") != std::string::npos) return positive_mb(ram);
        largest = std::max(largest.value_or(0), *ram);
    }
    return positive_mb(largest);
}

std::optional<float> temperature_from_smart(const QueryResult& result) {
    if (!result.ok()) return std::nullopt;
    for (const Row& row : result.rows) {
        const platform::wmi::Value* v = column(row, "VendorSpecific");
        const platform::wmi::Array* items = v ? v->array() : nullptr;
        if (!items) continue;
        std::vector<std::uint8_t> bytes;
        for (const platform::wmi::Value& item : *items)
            if (const std::uint8_t* b = item.get<std::uint8_t>()) bytes.push_back(*b);
        // 14 bytes are the header plus one full record, the least that can hold an attribute.
        if (bytes.size() < 14) continue;
        // 12-byte attribute records after a 2-byte header: id at 0, first raw byte at 5.
        for (std::size_t at = 2; at + 12 <= bytes.size(); at += 12) {
            const std::uint8_t id = bytes[at];
            const std::uint8_t raw = bytes[at + 5];
            // Either id is accepted, and the first plausible one in record order wins. A value
            // outside 1 to 119 is passed over and the search goes on.
            if ((id == 194 || id == 190) && raw >= 1 && raw <= 119) return float(raw);
        }
    }
    return std::nullopt;
}

std::optional<float> temperature_from_sensors(const QueryResult& result) {
    if (!result.ok()) return std::nullopt;
    for (const Row& row : result.rows) {
        const std::string name = lower_text(row, "Name");
        if (name.find("nvme") == std::string::npos && name.find("ssd") == std::string::npos &&
            name.find("hdd") == std::string::npos)
            continue;
        const platform::wmi::Value* v = column(row, "Value");
        const float* value = v ? v->get<float>() : nullptr;
        // An implausible reading does not end the search; a later matching sensor can still supply
        // the temperature.
        if (value && *value > 0.0f && *value < 120.0f) return *value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> effective_clock_mhz(platform::wmi::Client& wmi) {
    platform::wmi::Connect c = wmi.connect(live::kCimv2);
    if (!c.connection) return std::nullopt;
    const QueryResult processors = c.connection->query(live::kMaxClockQuery);
    if (!processors.ok() || processors.rows.empty()) return std::nullopt;
    const platform::wmi::Value* max_clock = column(processors.rows.front(), "MaxClockSpeed");
    const std::uint32_t* max_mhz = max_clock ? max_clock->get<std::uint32_t>() : nullptr;
    if (!max_mhz) return std::nullopt;
    const QueryResult performance = c.connection->query(live::kProcessorPerformanceQuery);
    if (!performance.ok() || performance.rows.empty()) return std::nullopt;
    const std::optional<std::uint64_t> percent = number(performance.rows.front(), "PercentProcessorPerformance");
    if (!percent) return std::nullopt;
    // A performance figure of 0 is answered with the maximum clock instead of a clock of 0 MHz.
    if (*percent == 0) return *max_mhz;
    // A product past the range saturates instead of wrapping.
    if (*max_mhz != 0 && *percent > UINT64_MAX / *max_mhz) return UINT64_MAX / 100;
    // Multiplying first keeps the fraction: 3600 MHz at 125 percent gives 4500, while dividing 125
    // by 100 first would give 3600.
    return std::uint64_t(*max_mhz) * *percent / 100;
}

// The order of the queried fields is the order in which parse_nvidia_smi reads them, so both must
// change together. Units and header are switched off because the parser accepts bare numbers only.
const std::vector<std::string>& nvidia_smi_arguments() {
    static const std::vector<std::string> args = {
        "nvidia-smi", "--query-gpu=utilization.gpu,temperature.gpu,memory.used,memory.total",
        "--format=csv,noheader,nounits"};
    return args;
}

std::optional<GraphicsReading> parse_nvidia_smi(std::string_view output) {
    // This string must outlive the line and its parts, which are all views into it.
    const std::string text = text::to_utf8_lossy(output);
    // Only the first line is read, so with several cards the first one listed is reported. Without
    // a line break the whole text is the line.
    const std::string_view line = trim(std::string_view(text).substr(0, text.find('\n')));
    std::vector<std::string_view> parts;
    std::string_view rest = line;
    while (true) {
        const std::size_t comma = rest.find(',');
        parts.push_back(trim(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (parts.size() < 4) return std::nullopt;
    GraphicsReading r;
    r.usage_percent = parse_float(parts[0]);
    r.temp_celsius = parse_float(parts[1]);
    r.vram_used_mb = parse_u64(parts[2]);
    r.vram_total_mb = parse_u64(parts[3]);
    // All or nothing: one unreadable field, such as "[N/A]", rejects the line, so the caller falls
    // back to WMI instead of mixing the two sources.
    if (!r.usage_percent || !r.temp_celsius || !r.vram_used_mb || !r.vram_total_mb) return std::nullopt;
    return r;
}

// The three queries fail independently, so a missing engine counter does not cost the memory
// figures.
GraphicsReading graphics_from_wmi(platform::wmi::Client& wmi) {
    GraphicsReading r;
    platform::wmi::Connect c = wmi.connect(live::kCimv2);
    if (!c.connection) return r;
    r.usage_percent = usage_from_engines(c.connection->query(live::kGpuEngineQuery));
    r.vram_used_mb = vram_used_from_counters(c.connection->query(live::kGpuMemoryQuery));
    r.vram_total_mb = vram_total_from_controllers(c.connection->query(live::kVideoControllerQuery));
    return r;
}

DiskReading disk_and_page_file(platform::wmi::Client& wmi) {
    DiskReading r;
    platform::wmi::Connect c = wmi.connect(live::kCimv2);
    if (!c.connection) return r;
    const QueryResult disk = c.connection->query(live::kLogicalDiskQuery);
    if (disk.ok() && !disk.rows.empty()) {
        // Scales bytes per second to MiB per second: 5242880 becomes 5.0.
        constexpr float kPerMiB = 1.0f / 1048576.0f;
        r.read_mbps = float(number(disk.rows.front(), "DiskReadBytesPersec").value_or(0)) * kPerMiB;
        r.write_mbps = float(number(disk.rows.front(), "DiskWriteBytesPersec").value_or(0)) * kPerMiB;
    }
    const QueryResult pages = c.connection->query(live::kPageFileQuery);
    if (pages.ok()) {
        // Page files are added up over all rows, unlike the disk rates, which come from the first
        // row only. A row without a figure adds 0.
        for (const Row& row : pages.rows) {
            r.pagefile_total_mb = saturating_add(r.pagefile_total_mb, number(row, "AllocatedBaseSize").value_or(0));
            r.pagefile_used_mb = saturating_add(r.pagefile_used_mb, number(row, "CurrentUsage").value_or(0));
        }
    }
    return r;
}

std::optional<float> drive_temperature(platform::wmi::Client& wmi) {
    platform::wmi::Connect smart = wmi.connect(live::kWmiNamespace);
    if (smart.connection) {
        // Returning here means the sensor namespace is contacted only when SMART data gave no
        // plausible temperature.
        if (std::optional<float> t = temperature_from_smart(smart.connection->query(live::kSmartQuery))) return t;
    }
    platform::wmi::Connect sensors = wmi.connect(live::kHardwareMonitorNamespace);
    if (!sensors.connection) return std::nullopt;
    return temperature_from_sensors(sensors.connection->query(live::kDriveSensorQuery));
}

}  // namespace vh::monitor
