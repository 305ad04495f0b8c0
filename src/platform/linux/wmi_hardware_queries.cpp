// The hardware-inventory queries of the Linux provider.
#include "platform/linux/wmi_queries.hpp"

namespace vh::platform::wmi {

std::optional<QueryResult> answer_hardware_query(Namespace, std::string_view, const std::string&) {
    return std::nullopt;
}

}  // namespace vh::platform::wmi
