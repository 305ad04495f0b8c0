// Cores from the sysfs topology of each logical processor, and the system's
// name from os-release.
#include "platform/processor_topology.hpp"

#include <charconv>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/files.hpp"
#include "platform/linux/os_release.hpp"
#include "platform/system_root.hpp"

namespace vh::platform {
namespace {

// Parsing stops at the first non-digit, so the file's line feed does no harm. A text that does not
// begin with a digit, such as "-1", gives nothing.
std::optional<std::uint64_t> read_id(const std::string& path) {
    std::optional<std::string> text = read_text_file(path);
    if (!text) return std::nullopt;
    std::uint64_t id = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), id);
    if (ec != std::errc() || end == text->data()) return std::nullopt;
    return id;
}

// Accepts "cpu0" and "cpu12" but not "cpufreq" or "cpuidle", which live in the same directory.
bool is_cpu_entry(const std::string& name) {
    return name.size() > 3 && name.rfind("cpu", 0) == 0 &&
           name.find_first_not_of("0123456789", 3) == std::string::npos;
}

}  // namespace

// Counts distinct pairs of package and core. Two hardware threads of one core report the same
// pair, and the set keeps it once.
std::uint32_t physical_core_count(const std::string& root) {
    std::set<std::pair<std::uint64_t, std::uint64_t>> cores;
    std::error_code ec;
    const std::string cpus = under_root(root, "/sys/devices/system/cpu");
    // The error_code forms end the loop instead of throwing, so a missing directory gives 0.
    for (std::filesystem::directory_iterator it(cpus, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!is_cpu_entry(name)) continue;
        const std::string topology = cpus + "/" + name + "/topology/";
        std::optional<std::uint64_t> core = read_id(topology + "core_id");
        // A processor without a readable core_id is left out of the count.
        if (!core) continue;
        // Core ids repeat between packages, so core 0 of packages 0 and 1 must count as two. An
        // unreadable package id counts as package 0.
        cores.insert({read_id(topology + "physical_package_id").value_or(0), *core});
    }
    return std::uint32_t(cores.size());
}

std::uint32_t physical_core_count() { return physical_core_count(system_root()); }

std::string operating_system_name(const std::string& root) {
    std::map<std::string, std::string> fields = os_release::read(root);
    auto name = fields.find("NAME");
    // A missing and an empty NAME both fall back to "Linux".
    return name == fields.end() || name->second.empty() ? "Linux" : name->second;
}

std::string operating_system_name() { return operating_system_name(system_root()); }

}  // namespace vh::platform
