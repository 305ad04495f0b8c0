// Processor packages and clocks from /proc/cpuinfo, the sysfs topology and cpufreq.
#include "platform/linux/hardware_rows.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "platform/files/files.hpp"
#include "platform/linux/procfs_parsers.hpp"
#include "platform/linux/sysfs_read.hpp"
#include "platform/system_root.hpp"

namespace vh::platform::wmi {
namespace {

using namespace sysfs;

struct LogicalCpu {
    std::uint32_t number = 0;
    std::string brand;
    // Stands in for the cpufreq values where those cannot be read.
    std::uint64_t cpuinfo_mhz = 0;
    std::uint64_t package = 0;
    // Unset when the topology cannot be read, which is kept apart from core 0.
    std::optional<std::uint64_t> core;
};

// Keeps the order of /proc/cpuinfo. If that file cannot be read the list is empty, and both
// queries return no rows.
std::vector<LogicalCpu> logical_cpus(const std::string& root) {
    std::vector<LogicalCpu> cpus;
    std::optional<std::string> cpuinfo = read_text_file(under_root(root, "/proc/cpuinfo"));
    if (!cpuinfo) return cpus;
    for (const procfs::CpuinfoEntry& entry : procfs::parse_cpuinfo(*cpuinfo)) {
        const std::string topology =
            under_root(root, "/sys/devices/system/cpu/cpu" + std::to_string(entry.number) + "/topology/");
        // Without a package id the processor counts as part of package 0, so a system that shows
        // no topology appears as a single package.
        cpus.push_back({entry.number, entry.brand, entry.mhz, read_number(topology + "physical_package_id").value_or(0),
                        read_number(topology + "core_id")});
    }
    return cpus;
}

std::string cpufreq_file(const std::string& root, std::uint32_t cpu, std::string_view name) {
    return under_root(root, "/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cpufreq/" + std::string(name));
}

// The nominal clock in kHz: the base frequency where the driver reports one,
// else the highest frequency the driver may set.
std::optional<std::uint64_t> nominal_khz(const std::string& root, std::uint32_t cpu) {
    if (auto base = read_number(cpufreq_file(root, cpu, "base_frequency"))) return base;
    return read_number(cpufreq_file(root, cpu, "cpuinfo_max_freq"));
}

struct Package {
    // These point into the list given to packages_of, which must outlive the packages and must not
    // grow or move meanwhile.
    std::vector<const LogicalCpu*> cpus;
    std::uint32_t max_clock_mhz = 0;
};

std::vector<Package> packages_of(const std::string& root, const std::vector<LogicalCpu>& cpus) {
    // The map sorts by id, so the order of first appearance is kept separately: ids seen as 1, 0,
    // 1 give package 1 first, then package 0.
    std::vector<std::uint64_t> order;
    std::map<std::uint64_t, Package> by_id;
    for (const LogicalCpu& cpu : cpus) {
        if (!by_id.count(cpu.package)) order.push_back(cpu.package);
        by_id[cpu.package].cpus.push_back(&cpu);
    }
    std::vector<Package> out;
    for (std::uint64_t id : order) {
        Package& p = by_id[id];
        // The first processor speaks for the package; one always exists, as a package is created
        // only when a processor is added. 3600000 kHz becomes 3600 MHz.
        if (auto khz = nominal_khz(root, p.cpus.front()->number)) {
            p.max_clock_mhz = std::uint32_t(*khz / 1000);
        } else {
            // With no cpufreq value, the highest clock listed in /proc/cpuinfo is used; it stays 0
            // if none is known.
            for (const LogicalCpu* cpu : p.cpus)
                p.max_clock_mhz = std::max(p.max_clock_mhz, std::uint32_t(cpu->cpuinfo_mhz));
        }
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

std::vector<Row> processor_rows(const std::string& root) {
    const std::vector<LogicalCpu> cpus = logical_cpus(root);
    std::vector<Row> rows;
    for (const Package& package : packages_of(root, cpus)) {
        Row row;
        if (!package.cpus.front()->brand.empty()) row["Name"] = package.cpus.front()->brand;
        // Threads of one core share its id, so the set counts cores: ids 0, 0, 1, 1 are two cores
        // on four logical processors. The set is made anew for each package because ids may repeat
        // between packages.
        std::set<std::uint64_t> cores;
        bool cores_known = true;
        for (const LogicalCpu* cpu : package.cpus) {
            if (cpu->core) cores.insert(*cpu->core);
            else cores_known = false;
        }
        // A single missing id could make the count too low, so the column is then left out.
        if (cores_known) row["NumberOfCores"] = std::uint32_t(cores.size());
        row["NumberOfLogicalProcessors"] = std::uint32_t(package.cpus.size());
        if (package.max_clock_mhz != 0) row["MaxClockSpeed"] = package.max_clock_mhz;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> processor_performance_rows(const std::string& root) {
    const std::vector<LogicalCpu> cpus = logical_cpus(root);
    std::optional<std::uint64_t> busiest;
    for (const Package& package : packages_of(root, cpus)) {
        for (const LogicalCpu* cpu : package.cpus) {
            // Both clocks are brought to kHz before they are compared, hence the factor 1000 on
            // the MHz fallbacks.
            const std::uint64_t current_khz =
                read_number(cpufreq_file(root, cpu->number, "scaling_cur_freq")).value_or(cpu->cpuinfo_mhz * 1000);
            const std::uint64_t nominal = nominal_khz(root, cpu->number).value_or(package.max_clock_mhz * 1000ull);
            // Skips processors whose clock is unknown and keeps the division below from dividing
            // by zero.
            if (nominal == 0 || current_khz == 0) continue;
            // 4500000 kHz against a nominal 3600000 gives 125, so boosting goes above 100. The
            // division drops the fraction.
            busiest = std::max(busiest.value_or(0), current_khz * 100 / nominal);
        }
    }
    if (!busiest) return {};
    return {Row{{"PercentProcessorPerformance", *busiest}}};
}

}  // namespace vh::platform::wmi
