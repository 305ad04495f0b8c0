#pragma once
// The Linux sources of the hardware classes, as rows of the columns the
// queries ask for, read below a root prefix.

#include <string>
#include <vector>

#include "platform/wmi.hpp"

namespace vh::platform::wmi {

// One row per processor package: Name, NumberOfCores, NumberOfLogicalProcessors,
// MaxClockSpeed (the nominal clock, MHz).
std::vector<Row> processor_rows(const std::string& root);

// One row: PercentProcessorPerformance, the busiest processor's clock against
// its nominal clock; no row when no clock can be read.
std::vector<Row> processor_performance_rows(const std::string& root);

// Installed memory devices from the firmware table: DeviceLocator, Capacity,
// Speed, ConfiguredClockSpeed, SMBIOSMemoryType, Manufacturer, PartNumber. No
// rows when the table cannot be read.
std::vector<Row> memory_device_rows(const std::string& root);

// Disk drives, the one holding the root file system first: Model,
// InterfaceType, Size, Status.
std::vector<Row> disk_drive_rows(const std::string& root);

// A SMART attribute block (VendorSpecific) per drive with a temperature sensor,
// in drive order.
std::vector<Row> smart_rows(const std::string& root);

// Display adapters: Name, AdapterRAM, DriverVersion (each where known); only
// PCI adapters when `pci_only`.
std::vector<Row> video_controller_rows(const std::string& root, bool pci_only);

}  // namespace vh::platform::wmi
