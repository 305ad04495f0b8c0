#pragma once
// The short inventory of the overview: processor, video controllers, memory
// and operating system. Every source is best effort.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/codec.hpp"
#include "platform/registry.hpp"
#include "platform/sampler.hpp"
#include "platform/wmi.hpp"

namespace vh::system_info {

struct CpuInfo {
    std::string brand;
    std::uint32_t cores = 0;
    std::uint32_t logical_processors = 0;
    std::uint64_t frequency_mhz = 0;
};
VH_JSON_RECORD(CpuInfo, brand, cores, logical_processors, frequency_mhz)

struct GpuInfo {
    std::string model;
    std::optional<std::uint64_t> vram_mb;
    std::optional<std::string> driver_version;
};
VH_JSON_RECORD(GpuInfo, model, vram_mb, driver_version)

struct RamInfo {
    std::uint64_t total_mb = 0;
    std::uint64_t available_mb = 0;
};
VH_JSON_RECORD(RamInfo, total_mb, available_mb)

struct OsInfo {
    std::string name;
    std::string version;  // major version and build: "11 (22631)"
    std::string arch;
};
VH_JSON_RECORD(OsInfo, name, version, arch)

struct SystemInfo {
    CpuInfo cpu;
    std::vector<GpuInfo> gpus;
    RamInfo ram;
    OsInfo os;
};
VH_JSON_RECORD(SystemInfo, cpu, gpus, ram, os)

struct Sources {
    const platform::SystemSampler& sampler;  // created and refreshed once
    std::uint32_t core_entries = 0;  // physical cores the system lists, 0 unknown
    platform::wmi::Client& wmi;
    platform::registry::Registry& registry;
    std::string os_name;
};

SystemInfo collect_system_info(const Sources& sources);

// "<major> (<build>)" from the CurrentVersion key.
std::string windows_version_text(platform::registry::Registry& registry);

}  // namespace vh::system_info
