/*
 * Builds one SystemInfo from the sampler, two WMI queries and the registry, each read during the
 * call with nothing cached. The processor part starts from the sampler's figures and replaces them
 * field by field with what WMI reports, so a failed connection or query still leaves a usable
 * record. The video part has no second source and falls back to a placeholder entry. Failures
 * reported by WMI or the registry end as default values, not as errors to the caller.
 */
#include "commands/system/system_info.hpp"

#include "commands/hardware/text_match.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace vh::system_info {
namespace {

using platform::wmi::Row;

constexpr std::string_view kProcessorQuery =
    "SELECT Name, NumberOfCores, NumberOfLogicalProcessors, MaxClockSpeed FROM Win32_Processor";
constexpr std::string_view kVideoQuery = "SELECT Name, AdapterRAM, DriverVersion FROM Win32_VideoController";

// A missing column gives no value, so callers can tell it from a reported zero.
std::optional<std::uint64_t> count_column(const Row& row, std::string_view column) {
    auto it = row.find(column);
    if (it == row.end()) return std::nullopt;
    return it->second.non_negative_integer();
}

// Clamps instead of wrapping: 4294967296 becomes 4294967295, where a plain cast would give 0.
std::uint32_t saturated(std::uint64_t v) { return std::uint32_t(std::min<std::uint64_t>(v, 0xFFFFFFFF)); }

// The sampler's view, used wherever the processor query gives nothing.
CpuInfo sampler_cpu(const Sources& sources) {
    const auto& processors = sources.sampler.logical_processors();
    CpuInfo cpu;
    // The first logical processor stands for the whole machine, and an empty list must not reach
    // front().
    cpu.brand = processors.empty() ? "Unknown" : processors.front().brand;
    cpu.frequency_mhz = processors.empty() ? 0 : processors.front().frequency_mhz;
    cpu.cores = sources.core_entries;
    cpu.logical_processors = saturated(processors.size());
    return cpu;
}

CpuInfo processor_info(const Sources& sources) {
    // Filled first so that both early returns below hand back a complete answer.
    CpuInfo cpu = sampler_cpu(sources);
    platform::wmi::Connect cimv2 = sources.wmi.connect("ROOT\\CIMV2");
    if (!cimv2.connection) return cpu;
    platform::wmi::QueryResult answer = cimv2.connection->query(kProcessorQuery);
    if (!answer.ok() || answer.rows.empty()) return cpu;

    std::optional<std::string> brand;
    std::uint64_t cores = 0, logical = 0;
    std::optional<std::uint64_t> clock;
    // WMI gives one row per processor package. Counts are summed, the highest clock wins and the
    // first non-blank name is kept: two rows of 8 cores at 3600 and 3800 MHz give 16 cores at
    // 3800.
    for (const Row& row : answer.rows) {
        if (auto name = row.find("Name"); !brand && name != row.end() && name->second.text()) {
            std::string text = hardware::trimmed(*name->second.text());
            if (!text.empty()) brand = std::move(text);
        }
        cores += count_column(row, "NumberOfCores").value_or(0);
        logical += count_column(row, "NumberOfLogicalProcessors").value_or(0);
        if (auto mhz = count_column(row, "MaxClockSpeed")) clock = std::max(clock.value_or(0), *mhz);
    }
    if (brand) cpu.brand = *brand;
    // A sum of zero means no row had a usable count, so the sampler's figure stays.
    if (cores != 0) cpu.cores = saturated(cores);
    if (logical != 0) cpu.logical_processors = saturated(logical);
    if (clock) cpu.frequency_mhz = *clock;
    return cpu;
}

std::vector<GpuInfo> video_controllers(platform::wmi::Client& wmi) {
    const std::vector<GpuInfo> unavailable = {GpuInfo{"GPU info unavailable", std::nullopt, std::nullopt}};
    platform::wmi::Connect cimv2 = wmi.connect("ROOT\\CIMV2");
    if (!cimv2.connection) return unavailable;
    platform::wmi::QueryResult answer = cimv2.connection->query(kVideoQuery);
    // Only a failed query gives the placeholder; a successful one without rows returns an empty
    // list.
    if (!answer.ok()) return unavailable;

    std::vector<GpuInfo> gpus;
    for (const Row& row : answer.rows) {
        GpuInfo gpu;
        auto name = row.find("Name");
        gpu.model = name != row.end() && name->second.text() ? *name->second.text() : "Unknown GPU";
        // Bytes become whole MiB, rounded down: 4293918720 gives 4095. Without a readable value
        // vram_mb stays unset.
        if (auto ram = row.find("AdapterRAM"); ram != row.end())
            if (auto bytes = ram->second.unsigned_32_or_64()) gpu.vram_mb = *bytes >> 20;
        if (auto driver = row.find("DriverVersion"); driver != row.end() && driver->second.text())
            gpu.driver_version = *driver->second.text();
        gpus.push_back(std::move(gpu));
    }
    return gpus;
}

// Digits with an optional leading "+", within 32 bits.
std::optional<std::uint32_t> build_number(std::string_view text) {
    // from_chars does not accept a leading plus, so it is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::uint32_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Digits alone can still overflow: 4294967296 is refused here.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

std::string windows_version_text(platform::registry::Registry& registry) {
    using namespace platform::registry;
    Opened key = registry.open(Hive::local_machine, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", Access::read);
    const std::string build = key.key ? key.key->read_text("CurrentBuildNumber").value_or("") : "";
    std::uint32_t major = 0;
    // Windows 11 still stores 10 as its major version, so the build number decides first: 22631
    // gives "11 (22631)", while 19045 falls through to the stored value and gives "10 (19045)". If
    // the key cannot be opened the text is "0 ()".
    if (build_number(build).value_or(0) >= 22000) major = 11;
    else if (key.key) major = key.key->read_dword("CurrentMajorVersionNumber").value_or(0);
    return std::to_string(major) + " (" + build + ")";
}

SystemInfo collect_system_info(const Sources& sources) {
    SystemInfo info;
    info.cpu = processor_info(sources);
    info.gpus = video_controllers(sources.wmi);
    const platform::MemoryFigures memory = sources.sampler.memory();
    info.ram = {memory.total_bytes >> 20, memory.available_bytes >> 20};
    info.os = {sources.os_name, windows_version_text(sources.registry), "x86_64"};
    return info;
}

}  // namespace vh::system_info
