/*
 * Runs the WMI queries one after another and hands their rows to the processor, memory, drive and
 * graphics readers. A failed first connection, processor query or memory query ends the run with
 * its error text, while failures on drives, temperature or graphics just leave those parts
 * unfilled. Issues are raised only once every part is in place, and score and summary are then
 * drawn from the issues.
 */
#include "commands/hardware/run_hardware_analysis.hpp"

#include "commands/hardware/cpu_profile.hpp"
#include "commands/hardware/gpu_analysis.hpp"
#include "commands/hardware/hardware_issues.hpp"
#include "commands/hardware/memory_analysis.hpp"
#include "commands/hardware/storage_analysis.hpp"

namespace vh::hardware {
namespace {

constexpr std::string_view kProcessorQuery =
    "SELECT Name, NumberOfCores, NumberOfLogicalProcessors, MaxClockSpeed FROM Win32_Processor";
constexpr std::string_view kMemoryQuery =
    "SELECT DeviceLocator, Capacity, Speed, ConfiguredClockSpeed, SMBIOSMemoryType, Manufacturer, PartNumber FROM "
    "Win32_PhysicalMemory";
constexpr std::string_view kDriveQuery = "SELECT Model, InterfaceType, Size, Status FROM Win32_DiskDrive";
constexpr std::string_view kSmartQuery = "SELECT VendorSpecific FROM MSStorageDriver_FailurePredictData";
// The filter keeps adapters whose device id begins with PCI, so display adapters registered
// elsewhere never reach pick_gpu.
constexpr std::string_view kAdapterQuery =
    "SELECT Name, AdapterRAM, DriverVersion FROM Win32_VideoController WHERE PNPDeviceID LIKE 'PCI%'";

// Uses a connection of its own because the SMART class is queried in another namespace than the
// rest. Each failure turns into nullopt, so a missing temperature cannot end the analysis.
std::optional<float> read_smart_temperature(platform::wmi::Client& wmi) {
    platform::wmi::Connect smart = wmi.connect("root\\wmi");
    if (!smart.connection) return std::nullopt;
    platform::wmi::QueryResult answer = smart.connection->query(kSmartQuery);
    if (!answer.ok()) return std::nullopt;
    return smart_temperature(answer.rows);
}

}  // namespace

std::variant<HardwareAnalysis, std::string> run_hardware_analysis(const AnalysisEnvironment& env) {
    platform::wmi::Connect cimv2 = env.wmi.connect("ROOT\\CIMV2");
    if (!cimv2.connection) return cimv2.error;
    // Refers into cimv2, which therefore has to live until the last query below.
    platform::wmi::Connection& wmi = *cimv2.connection;

    platform::wmi::QueryResult processors = wmi.query(kProcessorQuery);
    if (!processors.ok()) return processors.error;
    // Guards the front() call below, as a query can succeed without rows.
    if (processors.rows.empty()) return std::string("No CPU found");
    // Comes after the processor checks, so a run that ends there does not wait for the blocking
    // probe.
    const std::uint64_t probe = measure_boost_clock(wmi, env.reported_processors, env.probe_timing);

    HardwareAnalysis analysis;
    analysis.cpu = build_cpu_profile(processors.rows.front(), probe);

    platform::wmi::QueryResult modules = wmi.query(kMemoryQuery);
    if (!modules.ok()) return modules.error;
    // Needs analysis.cpu filled already: the model name decides whether a fabric ratio applies.
    analysis.ram = analyze_memory(modules.rows, analysis.cpu.model, env.system_memory_mb);

    platform::wmi::QueryResult drives = wmi.query(kDriveQuery);
    if (drives.ok()) analysis.storage = read_storage(drives.rows);
    // The reading goes to the first drive, the one read_storage flags as the system drive. The
    // emptiness test protects front() when the drive query failed or gave no rows.
    if (std::optional<float> temperature = read_smart_temperature(env.wmi); temperature && !analysis.storage.empty())
        analysis.storage.front().temp_celsius = temperature;

    platform::wmi::QueryResult adapters = wmi.query(kAdapterQuery);
    if (adapters.ok()) analysis.gpu = pick_gpu(adapters.rows);

    analysis.issues = raise_hardware_issues(analysis.cpu, analysis.ram, analysis.storage, analysis.gpu);
    analysis.score = hardware_score(analysis.issues);
    analysis.summary = hardware_summary(analysis.issues);
    return analysis;
}

}  // namespace vh::hardware
