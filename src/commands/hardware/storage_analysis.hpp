#pragma once
// The drive list with its kinds, health verdicts and the system drive's
// SMART temperature.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/hardware/hardware_analysis.hpp"
#include "platform/wmi.hpp"

namespace vh::hardware {

// From the lower-cased model and interface type.
std::string classify_drive_interface(std::string_view model, std::string_view interface_type);
std::string drive_health_text(std::string_view status);

// One device per drive row, the first flagged as the system drive.
std::vector<StorageDevice> read_storage(const std::vector<platform::wmi::Row>& rows);

// The first plausible temperature attribute (194 or 190) over the SMART rows.
std::optional<float> smart_temperature(const std::vector<platform::wmi::Row>& rows);

}  // namespace vh::hardware
