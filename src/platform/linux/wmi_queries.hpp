#pragma once
// How the Linux provider answers queries: each area's queries are served by one
// function that answers the texts it knows and nullopt for any other.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/wmi.hpp"

namespace vh::platform::wmi {

// The namespaces that exist on Linux ("root\\OpenHardwareMonitor" never does).
enum class Namespace { cimv2, wmi };

// Processor, memory modules, drives, SMART data and video controllers.
std::optional<QueryResult> answer_hardware_query(Namespace ns, std::string_view wql, const std::string& root);

// The live-sample queries (clocks, graphics counters, disk rates, page file).
std::optional<QueryResult> answer_monitor_query(Namespace ns, std::string_view wql, const std::string& root);

// The Linux provider reading below `root` (the system uses system_root()).
std::unique_ptr<Client> make_linux_wmi(std::string root);

}  // namespace vh::platform::wmi
