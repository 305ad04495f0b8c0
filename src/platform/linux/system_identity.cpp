// Cores from the sysfs topology of each logical processor, and the system's
// name from os-release.
#include "platform/system_identity.hpp"

#include <set>
#include <utility>

#include "platform/linux/os_release.hpp"
#include "platform/linux/sysfs_read.hpp"
#include "platform/system_root.hpp"

namespace vh::platform {
namespace {

// The size test rejects a bare "cpu", and the digit test rejects siblings such as "cpufreq" and
// "cpuidle".
bool is_cpu_entry(const std::string& name) {
    return name.size() > 3 && name.rfind("cpu", 0) == 0 && name.find_first_not_of("0123456789", 3) == std::string::npos;
}

}  // namespace

// Counts distinct pairs of package and core, so hardware threads sharing a core count once, while
// equal core ids in two packages stay apart: two packages of 4 cores with 2 threads each give 16
// entries and 8 pairs. Returns 0 when no topology can be read.
std::uint32_t physical_core_count(const std::string& root) {
    std::set<std::pair<std::uint64_t, std::uint64_t>> cores;
    const std::string cpus = under_root(root, "/sys/devices/system/cpu");
    for (const std::string& name : sysfs::entries(cpus)) {
        if (!is_cpu_entry(name)) continue;
        const std::string topology = cpus + "/" + name + "/topology/";
        std::optional<std::uint64_t> core = sysfs::read_number(topology + "core_id");
        // An offline processor exposes no topology and is left out.
        if (!core) continue;
        cores.insert({sysfs::read_number(topology + "physical_package_id").value_or(0), *core});
    }
    return std::uint32_t(cores.size());
}

std::uint32_t physical_core_count() { return physical_core_count(system_root()); }

std::string operating_system_name(const std::string& root) {
    std::map<std::string, std::string> fields = os_release::read(root);
    auto name = fields.find("NAME");
    // An empty NAME is treated like a missing one.
    return name == fields.end() || name->second.empty() ? "Linux" : name->second;
}

std::string operating_system_name() { return operating_system_name(system_root()); }

}  // namespace vh::platform
