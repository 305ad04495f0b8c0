/*
 * Holds the namespace names and WQL strings as compile-time constants. Connection::query matches a
 * query by its exact text, so a changed space or column order makes a different query.
 */
#pragma once
// The namespaces and exact query texts of the live sample.

#include <string_view>

namespace vh::platform::wmi::live {

// The doubled backslash is one character in the string. The Win32_ classes below belong to this
// namespace.
inline constexpr std::string_view kCimv2 = "ROOT\\CIMV2";
inline constexpr std::string_view kWmiNamespace = "root\\wmi";
inline constexpr std::string_view kHardwareMonitorNamespace = "root\\OpenHardwareMonitor";

inline constexpr std::string_view kMaxClockQuery = "SELECT MaxClockSpeed FROM Win32_Processor";
// The filter asks for the "_Total" instance alone, so no summing over processors is needed.
inline constexpr std::string_view kProcessorPerformanceQuery =
    "SELECT PercentProcessorPerformance FROM Win32_PerfFormattedData_Counters_ProcessorInformation WHERE Name='_Total'";
// Unfiltered, so the answer can hold many rows, told apart by Name.
inline constexpr std::string_view kGpuEngineQuery =
    "SELECT Name, UtilizationPercentage FROM Win32_PerfFormattedData_GPUPerformanceCounters_GPUEngine";
inline constexpr std::string_view kGpuMemoryQuery =
    "SELECT Name, DedicatedUsage FROM Win32_PerfFormattedData_GPUPerformanceCounters_GPUAdapterMemory";
inline constexpr std::string_view kVideoControllerQuery = "SELECT Name, AdapterRAM FROM Win32_VideoController";
inline constexpr std::string_view kLogicalDiskQuery =
    "SELECT Name, DiskReadBytesPersec, DiskWriteBytesPersec FROM Win32_PerfFormattedData_PerfDisk_LogicalDisk WHERE Name='_Total'";
inline constexpr std::string_view kPageFileQuery = "SELECT AllocatedBaseSize, CurrentUsage FROM Win32_PageFileUsage";
// This class belongs to root\wmi, not to ROOT\CIMV2.
inline constexpr std::string_view kSmartQuery = "SELECT VendorSpecific FROM MSStorageDriver_FailurePredictData";
inline constexpr std::string_view kDriveSensorQuery = "SELECT Name, Value FROM Sensor WHERE SensorType='Temperature'";

}  // namespace vh::platform::wmi::live
