// The hardware-inventory queries of the Linux provider, by their exact texts.
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/linux/hardware_rows.hpp"
#include "platform/linux/wmi_queries.hpp"

namespace vh::platform::wmi {
namespace {

// The rows with only the named columns, as a query that selects fewer columns answers.
std::vector<Row> only(std::vector<Row> rows, std::initializer_list<std::string_view> columns) {
    // The rows are the function's own copy, edited in place. A row stays even if it loses all its
    // columns, and a wanted column it lacks is not added, so the row count is unchanged.
    for (Row& row : rows)
        std::erase_if(row, [&](const auto& column) {
            return std::find(columns.begin(), columns.end(), column.first) == columns.end();
        });
    return rows;
}

// A plain function pointer accepts both named functions and lambdas without captures, which lets
// the table be constexpr.
struct KnownQuery {
    Namespace ns;
    std::string_view wql;
    std::vector<Row> (*rows)(const std::string& root);
};

// Texts are compared byte for byte, so spacing, letter case and column order must equal the
// caller's. A query reworded at its caller needs the same change here, or it goes unanswered.
constexpr KnownQuery kQueries[] = {
    {Namespace::cimv2, "SELECT Name, NumberOfCores, NumberOfLogicalProcessors, MaxClockSpeed FROM Win32_Processor",
     &processor_rows},
    {Namespace::cimv2,
     "SELECT PercentProcessorPerformance FROM Win32_PerfFormattedData_Counters_ProcessorInformation WHERE "
     "Name='_Total'",
     &processor_performance_rows},
    {Namespace::cimv2,
     "SELECT DeviceLocator, Capacity, Speed, ConfiguredClockSpeed, SMBIOSMemoryType, Manufacturer, PartNumber FROM "
     "Win32_PhysicalMemory",
     &memory_device_rows},
    {Namespace::cimv2, "SELECT Model, InterfaceType, Size, Status FROM Win32_DiskDrive", &disk_drive_rows},
    {Namespace::wmi, "SELECT VendorSpecific FROM MSStorageDriver_FailurePredictData", &smart_rows},
    {Namespace::cimv2,
     "SELECT Name, AdapterRAM, DriverVersion FROM Win32_VideoController WHERE PNPDeviceID LIKE 'PCI%'",
     [](const std::string& root) { return video_controller_rows(root, true); }},
    {Namespace::cimv2, "SELECT Name, AdapterRAM, DriverVersion FROM Win32_VideoController",
     [](const std::string& root) { return video_controller_rows(root, false); }},
    // The live sample's narrower reads of the same classes.
    {Namespace::cimv2, "SELECT MaxClockSpeed FROM Win32_Processor",
     [](const std::string& root) { return only(processor_rows(root), {"MaxClockSpeed"}); }},
    {Namespace::cimv2, "SELECT Name, AdapterRAM FROM Win32_VideoController",
     [](const std::string& root) {
         // Drops DriverVersion from the unfiltered rows, so this query and the wider one share one
         // source.
         return only(video_controller_rows(root, false), {"Name", "AdapterRAM"});
     }},
};

}  // namespace

// nullopt means the namespace and text match no entry; a known query that finds no hardware still
// returns a result, with whatever rows its function gave, possibly none. The rows are produced
// anew on each call, as nothing is cached here.
std::optional<QueryResult> answer_hardware_query(Namespace ns, std::string_view wql, const std::string& root) {
    for (const KnownQuery& query : kQueries)
        if (query.ns == ns && query.wql == wql) return QueryResult{query.rows(root), ""};
    return std::nullopt;
}

}  // namespace vh::platform::wmi
